#pragma once

// A name QFileSystemWatcher can watch a file by. The watcher hands its names to the system as
// UTF-8, so a name from fileNameFromBytes that is not UTF-8 would watch another file, or none.
// Such a file is watched through a descriptor held open, by its /proc/self/fd name; any other
// name is watched as it is.

#include <QString>

namespace lexivane {

class WatchedName {
public:
    WatchedName() = default;
    explicit WatchedName(const QString& name);
    ~WatchedName();
    WatchedName(WatchedName&& other) noexcept;
    WatchedName& operator=(WatchedName&& other) noexcept;
    WatchedName(const WatchedName&) = delete;
    WatchedName& operator=(const WatchedName&) = delete;

    // The name to give the watcher; empty for none, or where the file could not be reached.
    const QString& path() const { return path_; }
    // Whether it reaches the file through a descriptor: a file put in place of it by renaming
    // is not followed, and the name must be taken again.
    bool heldOpen() const { return descriptor_ >= 0; }

private:
    QString path_;
    int descriptor_ = -1;
};

} // namespace lexivane
