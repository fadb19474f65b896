/*
 * Gives a test a folder of its own and moves whole files in and out of it as byte strings. TempDir
 * owns the folder from constructor to destructor, so paths taken from it are good only while the
 * object lives. WriteBytes and ReadBytes throw when a file cannot be opened, so a broken fixture
 * stops the test at once.
 */
#pragma once

// Tests only: a fresh folder under the system's temporary folder, removed with its
// contents at the end of the scope, and whole-file and folder helpers for fixtures.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::testing {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexivane-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable string, and pattern then
        // holds the real name.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        // A test may have taken away its own rights to the folder; without them the contents could
        // not be removed. Errors go to ec, since a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers open and
    // write.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The names in `folder`, sorted.
inline std::vector<std::string> FolderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    // A directory iterator gives names in no fixed order; sorting lets a test compare the whole
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace lexivane::testing
