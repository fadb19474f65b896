#pragma once

// The generated language files on disk, written once per benchmark run into a temporary folder.

#include "bench/generated_gxt.h"

#include <filesystem>

namespace lexivane::bench {

// The path of the file of that shape (LargeFile or GameFile), generated on first use.
const std::filesystem::path& GeneratedFilePath(GeneratedShape shape);

// Where a benchmark may write its own files; removed at exit.
const std::filesystem::path& ScratchFolder();

} // namespace lexivane::bench
