/*
 * Compares the file's real bytes with those Qt would encode: where they agree the name itself is
 * kept, otherwise a descriptor and its /proc path. Moves leave -1 behind, so one object closes
 * each descriptor.
 */
#include "ui/platform/watched_name.h"

#include "ui/platform/file_names.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace lexivane {

WatchedName::WatchedName(const QString& name)
{
    const std::string bytes = filePathOf(name).native();
    if (QFile::encodeName(name).toStdString() == bytes) {
        path_ = name;
        return;
    }
    // O_PATH needs no read permission on the file. If the open fails, path_ stays empty.
    descriptor_ = ::open(bytes.c_str(), O_PATH | O_CLOEXEC);
    if (descriptor_ >= 0)
        path_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
}

WatchedName::~WatchedName()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

WatchedName::WatchedName(WatchedName&& other) noexcept
    : path_(std::exchange(other.path_, QString())), descriptor_(std::exchange(other.descriptor_, -1))
{}

WatchedName& WatchedName::operator=(WatchedName&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        path_ = std::exchange(other.path_, QString());
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

} // namespace lexivane
