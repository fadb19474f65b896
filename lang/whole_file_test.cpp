/*
 * Tests whole-file reading up to its size limit, and the buffer that gathers output into pieces.
 * Sparse files stand for huge ones, while /proc, /dev/zero and pipes fed by a thread give inputs
 * that state no size. The buffer tests record what reaches the sink and compare its order and
 * sizes, and in one test its addresses too.
 */
#include "lang/byte_sink.h"
#include "lang/runtime_error.h"
#include "lang/whole_file.h"
#include "testing/test_file_error.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lexivane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The i / 256 term shifts each block of 256 bytes by one, so neighbouring blocks differ: byte 0 is
// 0 and byte 256 is 1. With i * 7 alone all blocks would be equal, and one read twice or out of
// place would go unseen.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    return bytes;
}

TEST(FileImageTest, HoldsTheBytesOfRegularFilesOfEverySize)
{
    TempDir dir;
    // Size 0 takes the reading path, since load() maps only sizes above 0; 200001 ends partway
    // through a page.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{200001}}) {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        WriteBytes(dir / "file", bytes);
        // Lives for one pass only, so its mapping is gone before the next pass writes the same
        // file.
        const FileImage image(dir / "file");
        EXPECT_EQ(image.bytes(), bytes);
        EXPECT_EQ(ReadWholeFile(dir / "file"), bytes);
    }
}

TEST(FileImageTest, ReadsAFileThatStatesNoSizeToItsEnd)
{
    // /proc files say they are empty and still have bytes.
    const std::string expected = ReadBytes("/proc/self/cmdline");
    // With nothing expected, the comparison below would also pass for an image that read nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FileImage("/proc/self/cmdline").bytes(), expected);
}

TEST(FileImageTest, MissingFileFailsAsReadWholeFileDoes)
{
    TempDir dir;
    try {
        const FileImage image(dir / "missing.gxt");
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.code(), FileNotFoundCode);
        EXPECT_EQ(error.path(), (dir / "missing.gxt").string());
        EXPECT_EQ(error.kind(), FileErrorKind::NotFound);
    }
    try {
        // On Linux a folder opens for reading without an error; the first read is what fails, and
        // the error must still carry the path.
        ReadWholeFile(dir.path());
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.path(), dir.path().string());
        EXPECT_EQ(error.kind(), FileErrorKind::IsFolder);
    }
}

TEST(FileImageTest, TakesTheBytesOfAnOpenPipeAndLeavesItOpen)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // More than the 65536 bytes a Linux pipe holds by default, so the write can block until the
    // image reads; hence the thread.
    const std::string bytes = Pattern(70000);
    std::thread writer([&] {
        EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(ends[1]);
    });
    {
        const FileImage image(FileImage::Descriptor{ends[0]});
        EXPECT_EQ(image.bytes(), bytes);
    }
    writer.join();
    // Closing succeeds only if the image left the descriptor open.
    EXPECT_EQ(::close(ends[0]), 0);
}

// A sparse file of `size` bytes that starts with `head`: nothing but the head takes room.
void WriteSparse(const std::filesystem::path& path, std::string_view head, std::uint64_t size)
{
    WriteBytes(path, std::string(head));
    // Growing the file leaves a hole that reads as zeros. A failed ASSERT_EQ leaves this helper
    // only, and the calling test goes on.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

// One file and what its image must report. `size` is the file's own size; with a wrong magic the
// image's size() counts just the bytes read, so five GiB of something else reports 4.
struct LimitCase {
    const char* name;
    std::string head;
    std::uint64_t size;
    bool tooLarge;
    std::string bytesStart;  // what bytes() starts with
    std::uint64_t bytesSize; // and how many there are
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name
// instead of dumping its bytes.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileImageLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileImageLimit, RefusesByTheSizeAndReadsNoFurtherThanAWrongMagic)
{
    TempDir dir;
    const LimitCase& c = GetParam();
    WriteSparse(dir / "file", c.head, c.size);
    const FileImage image(dir / "file", "TKEY");
    EXPECT_EQ(image.tooLarge(), c.tooLarge);
    EXPECT_EQ(image.size(), c.tooLarge ? c.size : c.bytesSize);
    EXPECT_EQ(image.bytes().size(), c.bytesSize);
    EXPECT_EQ(image.bytes().substr(0, c.bytesStart.size()), c.bytesStart);
}

// 5368709120 does not fit in 32 bits: a size cut short on the way would come out as 1 GiB. The ull
// suffix keeps the shift itself from overflowing int.
constexpr std::uint64_t FiveGiB = 5ull << 30;

// The limit is inclusive: 67108864 bytes are held and 67108865 refused. The four zeros need the
// counted constructor, as a string made from a literal ends at its first zero. The last argument
// turns each name into the test's suffix, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    SparseFiles, FileImageLimit,
    ::testing::Values(LimitCase{"FiveGiBOfALanguageFile", "TKEY", FiveGiB, true, "", 0},
                      LimitCase{"FiveGiBOfSomethingElse", "", FiveGiB, false, std::string(4, '\0'), 4},
                      LimitCase{"FiveGiBWithAnAlmostMagic", "TKEX", FiveGiB, false, "TKEX", 4},
                      LimitCase{"JustTooLarge", "TKEY", MaxInputSize + 1, true, "", 0},
                      LimitCase{"AtTheLimit", "TKEY", MaxInputSize, false, "TKEY", MaxInputSize},
                      LimitCase{"ShorterThanTheMagic", "TK", 2, false, "TK", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileImageTest, WithoutAMagicATooLargeFileIsNotReadEither)
{
    TempDir dir;
    WriteSparse(dir / "file", "", FiveGiB);
    // The default magic is empty and equals the empty head read for it, so load() goes on to the
    // size check.
    const FileImage image(dir / "file");
    EXPECT_TRUE(image.tooLarge());
    EXPECT_EQ(image.size(), FiveGiB);
    EXPECT_TRUE(image.bytes().empty());
}

TEST(FileImageTest, EndlessInputsAreReadUpToTheLimit)
{
    // Four zero bytes do not match the magic, so reading stops there and the limit is never
    // reached.
    const FileImage zeros("/dev/zero", "TKEY");
    EXPECT_FALSE(zeros.tooLarge());
    EXPECT_EQ(zeros.bytes(), std::string(4, '\0'));

    const FileImage all("/dev/zero");
    EXPECT_TRUE(all.tooLarge());
    // The one byte past the limit is what tells an input too large from one that just fills it.
    EXPECT_EQ(all.size(), MaxInputSize + 1);
    EXPECT_TRUE(all.bytes().empty());
}

TEST(FileImageTest, AnEndlessPipeWithTheMagicIsGivenUpAfterTheLimit)
{
    // The writer learns from a failing write (not a signal) that the reader has gone.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([out = ends[1]] {
        std::string block = "TKEY" + std::string(65532, 'x');
        // Once the read end is closed the write returns -1 and the loop ends; until then a full
        // pipe blocks it.
        while (::write(out, block.data(), block.size()) > 0) {
            block.assign(65536, 'x');
        }
        ::close(out);
    });
    {
        const FileImage image(FileImage::Descriptor{ends[0]}, "TKEY");
        EXPECT_TRUE(image.tooLarge());
        EXPECT_EQ(image.size(), MaxInputSize + 1);
    }
    // Must come before the join: the writer may be blocked on a full pipe, and only closing the
    // read end releases it.
    EXPECT_EQ(::close(ends[0]), 0);
    writer.join();
    // Restored after the join, as a late write under the default action would kill the process.
    std::signal(SIGPIPE, previous);
}

TEST(ReadWholeFileTest, RefusesAFileTooLargeNamingItsSize)
{
    TempDir dir;
    // The sparse file is refused by its stated size, so that is the number named; /dev/zero states
    // none and is given up at 67108864 + 1 bytes.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir / "sparse", "TooLarge 5368709120/67108864"},
        {"/dev/zero", "TooLarge 67108865/67108864"},
    };
    WriteSparse(dir / "sparse", "065 066\r\n", FiveGiB);
    for (const auto& [path, message] : cases) {
        try {
            ReadWholeFile(path);
            // Unlike FAIL(), this does not return, so the remaining case still runs.
            ADD_FAILURE() << path << " was read";
        } catch (const InOutError& error) {
            EXPECT_EQ(testing::Described(error.error()), message);
            EXPECT_EQ(error.code(), FileTooLargeCode);
            EXPECT_EQ(error.path(), path.string());
        }
    }
    WriteSparse(dir / "limit", "", MaxInputSize);
    EXPECT_EQ(ReadWholeFile(dir / "limit").size(), MaxInputSize);
}

// Writes through room(), as the language-file writer does.
void Append(PieceBuffer& buffer, std::string_view bytes)
{
    std::memcpy(buffer.room(bytes.size()), bytes.data(), bytes.size());
}

TEST(PieceBufferTest, GathersWritesIntoPiecesAndHandsOnALargeRoomWhole)
{
    std::vector<std::string> pieces;
    const ByteSink sink = [&pieces](std::string_view piece) { pieces.emplace_back(piece); };
    PieceBuffer buffer(sink);
    // Five eighths of a piece: two of them make one and a quarter, so they cannot share one.
    const std::string small = Pattern(PieceSize / 2 + PieceSize / 8);
    const std::string large = Pattern(PieceSize + PieceSize / 2);
    Append(buffer, small);
    Append(buffer, small); // does not fit beside the first: that one is handed on
    Append(buffer, large); // larger than a piece
    Append(buffer, "end");
    buffer.flush();
    buffer.flush(); // nothing more to hand on
    // Four also shows that the second flush handed on no empty piece.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], small);
    EXPECT_EQ(pieces[1], small);
    EXPECT_EQ(pieces[2], large);
    EXPECT_EQ(pieces[3], "end");
}

TEST(PieceBufferTest, AppendCopiesFewerBytesThanAPieceAndHandsOnMoreWhereTheyStand)
{
    // Views are kept to compare addresses and sizes only; the contents are copied into `gathered`
    // during each call, so nothing rests on how long a view stays valid.
    std::vector<std::string_view> pieces;
    std::string gathered;
    const ByteSink sink = [&pieces, &gathered](std::string_view piece) {
        pieces.push_back(piece);
        gathered += piece;
    };
    const std::string head = Pattern(100);
    const std::string whole = Pattern(PieceSize);
    // One byte under the size handed on uncopied, so `whole` and `below` sit on either side of the
    // boundary.
    const std::string below = Pattern(PieceSize - 1);
    PieceBuffer buffer(sink);
    Append(buffer, head);
    buffer.append("");    // nothing to add
    buffer.append(whole); // what is gathered goes first
    buffer.append(below); // copied in
    buffer.append("end");
    buffer.flush();
    EXPECT_EQ(gathered, head + whole + below + "end");
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].size(), head.size());
    EXPECT_EQ(pieces[1].data(), whole.data());
    EXPECT_EQ(pieces[1].size(), whole.size());
    EXPECT_NE(pieces[2].data(), below.data());
    EXPECT_EQ(pieces[2].size(), below.size());
    // PieceSize - 1 + 3 bytes exceed a piece, so "end" comes in its own.
    EXPECT_EQ(pieces[3].size(), 3u);
}

} // namespace
} // namespace lexivane
