#pragma once

// Bytes handed on in pieces as they are produced, so that writing a large file needs no
// copy of the whole file in memory.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lexivane {

// Takes the next piece of a file's bytes.
using ByteSink = std::function<void(std::string_view)>;

// The size of the pieces a PieceBuffer hands on: larger pieces cost fewer system calls, but
// each page of a piece costs a fault when first touched, as much as a write call or more.
inline constexpr std::size_t PieceSize = 64 * 1024;

// Gathers small writes into pieces of PieceSize for a sink.
class PieceBuffer {
public:
    explicit PieceBuffer(const ByteSink& sink);

    // `count` bytes at the end for the caller to write, every one of them; when the piece is
    // full, it is handed on first. Valid until the next call. Inline: a writer asks for room
    // for every record and every text.
    char* room(std::size_t count)
    {
        if (used_ + count > size_)
            makeRoom(count);
        char* at = piece_.get() + used_;
        used_ += count;
        return at;
    }
    // Room for at most `most` bytes at the end, for a writer that knows only a bound on what it
    // writes: it writes from the pointer and tells `usedUpTo` where it stopped. When the piece
    // cannot hold `most` more, it is handed on first. Valid until the next call.
    char* spareRoom(std::size_t most)
    {
        if (used_ + most > size_)
            makeRoom(most);
        return piece_.get() + used_;
    }
    // The end of what was written into spareRoom's room: the bytes before it are kept.
    void usedUpTo(const char* end) { used_ = static_cast<std::size_t>(end - piece_.get()); }
    // Bytes that stand elsewhere, in their place after what is written before them: copied in,
    // or when they fill a piece, handed on where they stand after what is gathered, which saves
    // copying them.
    void append(std::string_view bytes);
    // Hands on what is gathered; call it once the last bytes are in.
    void flush();

private:
    // Hands the piece on, and takes a larger one for a room larger than a piece.
    void makeRoom(std::size_t count);

    const ByteSink& sink_;
    // Not zero-filled: every byte handed on is written first, and a page is only touched once
    // it is used.
    std::unique_ptr<char[]> piece_;
    std::size_t size_ = PieceSize;
    std::size_t used_ = 0;
};

} // namespace lexivane
