#include "lang/byte_sink.h"
#include "lang/runtime_error.h"
#include "lang/test_temp_dir.h"
#include "lang/whole_file.h"

#include <gtest/gtest.h>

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
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{200001}}) {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        WriteBytes(dir / "file", bytes);
        const FileImage image(dir / "file");
        EXPECT_EQ(image.bytes(), bytes);
        EXPECT_EQ(ReadWholeFile(dir / "file"), bytes);
    }
}

TEST(FileImageTest, ReadsAFileThatStatesNoSizeToItsEnd)
{
    // /proc files say they are empty and still have bytes.
    const std::string expected = ReadBytes("/proc/self/cmdline");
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
        EXPECT_EQ(std::string(error.what()), InOutMessage(FileNotFoundCode));
        EXPECT_EQ(error.path(), (dir / "missing.gxt").string());
        EXPECT_EQ(error.reason(), FailureReason::None);
    }
    try {
        ReadWholeFile(dir.path());
        FAIL() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.path(), dir.path().string());
        EXPECT_EQ(error.reason(), FailureReason::IsFolder);
    }
}

TEST(FileImageTest, TakesTheBytesOfAnOpenPipeAndLeavesItOpen)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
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
    EXPECT_EQ(::close(ends[0]), 0);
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
    const std::string small = Pattern(PieceSize / 2 + PieceSize / 8);
    const std::string large = Pattern(PieceSize + PieceSize / 2);
    Append(buffer, small);
    Append(buffer, small);  // does not fit beside the first: that one is handed on
    Append(buffer, large);  // larger than a piece
    Append(buffer, "end");
    buffer.flush();
    buffer.flush();  // nothing more to hand on
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], small);
    EXPECT_EQ(pieces[1], small);
    EXPECT_EQ(pieces[2], large);
    EXPECT_EQ(pieces[3], "end");
}

} // namespace
} // namespace lexivane
