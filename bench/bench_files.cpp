/*
 * Keeps one scratch folder per process and writes generated language files into it on demand.
 * GeneratedFilePath looks a shape up first and only on a miss asks ScratchFolder for the folder,
 * writes the file and remembers its path. The folder is a function-local static, so it appears at
 * first use and goes, contents included, at normal exit.
 */
#include "bench/bench_files.h"

#include "lang/replace_file.h"

#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace lexivane::bench {

namespace {

class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexivane-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

const std::filesystem::path& ScratchFolder()
{
    static const ScratchDir folder;
    return folder.path();
}

const std::filesystem::path& GeneratedFilePath(GeneratedShape shape)
{
    static std::map<int, std::filesystem::path> written;
    // The entry count alone identifies a shape, here and in the file name, so two shapes must
    // differ in it.
    auto found = written.find(shape.entries);
    if (found == written.end()) {
        const std::filesystem::path path =
            ScratchFolder() / ("generated-" + std::to_string(shape.entries) + ".gxt");
        ReplaceFileSafely(path, GenerateGxtBytes(shape));
        found = written.emplace(shape.entries, path).first;
    }
    return found->second;
}

} // namespace lexivane::bench
