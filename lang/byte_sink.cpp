/*
 * Gathers small writes in one buffer and hands large ones straight to the sink, after a flush so
 * that the bytes keep their order.
 */
#include "lang/byte_sink.h"

#include <cstring>

namespace lexivane {

PieceBuffer::PieceBuffer(const ByteSink& sink) : sink_(sink), piece_(new char[PieceSize]) {}

void PieceBuffer::makeRoom(std::size_t count)
{
    flush();
    // The flush has emptied the buffer, so replacing it loses nothing; the larger size then stays.
    if (count > size_) {
        piece_.reset(new char[count]);
        size_ = count;
    }
}

void PieceBuffer::append(std::string_view bytes)
{
    if (bytes.size() >= PieceSize) {
        flush();
        sink_(bytes);
    } else if (!bytes.empty()) {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    }
}

void PieceBuffer::flush()
{
    if (used_ > 0) {
        sink_(std::string_view(piece_.get(), used_));
        used_ = 0;
    }
}

} // namespace lexivane
