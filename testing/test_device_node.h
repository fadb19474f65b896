#pragma once

// Tests only: a character device node to write to, such as null (1, 3) or full (1, 7).

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lexivane::testing {

// Made in `folder` where the process may (root), else the system's own of that name, which a
// user cannot replace anyway.
inline std::filesystem::path DeviceNode(const std::filesystem::path& folder, const char* name, unsigned minor)
{
    const std::filesystem::path made = folder / name;
    if (::mknod(made.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return made;
    return std::filesystem::path("/dev") / name;
}

} // namespace lexivane::testing
