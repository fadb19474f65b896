#include "lang/byte_sink.h"
#include "lang/runtime_error.h"
#include "lang/test_temp_dir.h"
#include "lang/whole_file.h"

#include <gtest/gtest.h>

#include <cstring>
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
    }
}

TEST(ReplaceFileSafelyTest, PiecesAreWrittenInOrder)
{
    TempDir dir;
    ReplaceFileSafely(dir / "out", [](const ByteSink& sink) {
        sink("first ");
        sink("");
        sink("second");
    });
    EXPECT_EQ(ReadBytes(dir / "out"), "first second");
}

TEST(ReplaceFileSafelyTest, FailureWhileProducingKeepsTheTargetAndLeavesNoTemporary)
{
    TempDir dir;
    WriteBytes(dir / "out", "old");
    EXPECT_THROW(ReplaceFileSafely(dir / "out",
                                   [](const ByteSink& sink) {
                                       sink("half");
                                       throw MakeInOutError(DiskFullCode);
                                   }),
                 InOutError);
    EXPECT_EQ(ReadBytes(dir / "out"), "old");
    std::vector<std::filesystem::path> left;
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
        left.push_back(item.path().filename());
    }
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"out"});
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
