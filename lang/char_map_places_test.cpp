/*
 * Builds real folder trees under a temporary folder and checks which place CharMapPlaces and
 * FirstExisting settle on together. Each Layout row names the files to make, the two folders
 * passed in and the path that has to win. The tests after the rows need no tree: they look only at
 * the list of places, for an unknown program folder and for the overload without arguments.
 */
#include "lang/char_map_places.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// All paths are relative to the temporary folder; `files` may also hold files that are no map,
// such as CMakeCache.txt, which marks a build tree.
struct Layout {
    const char* name;
    std::vector<std::string> files; // made under the temporary folder, with their folders
    std::string workingDir;
    std::string programDir;
    std::string found; // empty: none
};

class CharMapPlacesCase : public ::testing::TestWithParam<Layout> {};

TEST_P(CharMapPlacesCase, FindsTheFirstMapInOrder)
{
    const Layout& layout = GetParam();
    testing::TempDir root;
    for (const std::string& file : layout.files) {
        fs::create_directories((root.path() / file).parent_path());
        // One valid pair line, though the test never loads it: only the place of the file counts
        // here.
        testing::WriteBytes(root.path() / file, "252 172\r\n");
    }
    // Made on their own because `files` need not lie in them: in OtherPrefix nothing else creates
    // texts or opt/lv/bin.
    fs::create_directories(root.path() / layout.workingDir);
    fs::create_directories(root.path() / layout.programDir);

    const auto places = CharMapPlaces(root.path() / layout.workingDir, root.path() / layout.programDir);
    const auto found = FirstExisting(places);
    if (layout.found.empty()) {
        EXPECT_FALSE(found) << *found;
    } else {
        // ASSERT, not EXPECT, since the next line dereferences `found`.
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, root.path() / layout.found);
    }
    // The working directory always comes first, so the box can name it.
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), root.path() / layout.workingDir / "char.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CharMapPlacesCase,
    ::testing::Values(Layout{"WorkingDirFirst",
                             {"texts/char.txt", "usr/share/lexivane/char.txt"},
                             "texts",
                             "usr/bin",
                             "texts/char.txt"},
                      Layout{"InstalledBesideThePrefix",
                             {"usr/share/lexivane/char.txt"},
                             "texts",
                             "usr/bin",
                             "usr/share/lexivane/char.txt"},
                      Layout{"OtherPrefix",
                             {"opt/lv/share/lexivane/char.txt"},
                             "texts",
                             "opt/lv/bin",
                             "opt/lv/share/lexivane/char.txt"},
                      Layout{"BuildTree",
                             {"build/CMakeCache.txt", "build/data/char.txt"},
                             "texts",
                             "build",
                             "build/data/char.txt"},
                      // Without its CMakeCache.txt a folder is no build tree: its data/ is not looked at.
                      Layout{"NoBuildTreeWithoutCache", {"build/data/char.txt"}, "texts", "build", ""},
                      // A program outside a bin folder has no prefix to look under.
                      Layout{"NoPrefixWithoutBin", {"share/lexivane/char.txt"}, "texts", "tools", ""},
                      // A folder of that name is no map.
                      Layout{"FolderIsNoMap",
                             {"texts/char.txt/x", "usr/share/lexivane/char.txt"},
                             "texts",
                             "usr/bin",
                             "usr/share/lexivane/char.txt"},
                      Layout{"NoneAnywhere", {"usr/share/lexivane/other.txt"}, "texts", "usr/bin", ""}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(CharMapPlaces, UnknownProgramFolderLeavesTheWorkingDirectory)
{
    // An empty path stands for a program folder that could not be found; no place may then be
    // derived from it, so the list has one entry.
    const auto places = CharMapPlaces("/tmp/texts", fs::path());
    ASSERT_EQ(places.size(), 1U);
    EXPECT_EQ(places.front(), fs::path("/tmp/texts/char.txt"));
}

TEST(CharMapPlaces, ThisRunStartsInTheCurrentDirectory)
{
    const auto places = CharMapPlaces();
    ASSERT_FALSE(places.empty());
    // An empty path joined with "char.txt" gives the bare name, with no separator in front.
    EXPECT_EQ(places.front(), fs::path("char.txt"));
}

} // namespace
} // namespace lexivane
