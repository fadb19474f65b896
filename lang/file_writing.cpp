/*
 * Writes content to descriptors that the caller opened and still has to close, and reports a
 * failed write, flush or reservation as an InOutError made from errno. StreamInto passes the
 * pieces on as they are produced, so a failure may leave part of them written. Built and
 * OverwriteInPlace serve the other way: the content is completed in memory first, then replaces
 * the old bytes.
 */
#include "lang/file_writing.h"

#include "lang/file_descriptor.h"
#include "lang/runtime_error.h"

#include <cerrno>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace lexivane {

namespace {

// While it lives, a pipe whose reader has gone makes a write fail (EPIPE) instead of ending
// the program with SIGPIPE, which would take the editor's unsaved work with it.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was already waiting is not ours, and the destructor leaves it waiting.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~PipeSignalHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        // Takes back a SIGPIPE raised meanwhile, while it is still blocked; unblocking first would
        // deliver it. The zero timeout keeps this from waiting.
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipeSignal_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

} // namespace

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part: of 10 bytes with 4 written, 6 go into the next round.
        const ssize_t written = Retried([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0)
            throw InOutErrorFromErrno(errno);
        // Without this, a write that takes nothing would repeat for ever.
        if (written == 0)
            throw InOutErrorFromErrno(ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Flush(int fd)
{
    if (::fsync(fd) != 0)
        throw InOutErrorFromErrno(errno);
}

// Most devices and pipes cannot be flushed (EINVAL).
void StreamInto(int fd, const Producer& produce)
{
    const PipeSignalHeld held;
    produce([fd](std::string_view piece) { WriteAll(fd, piece); });
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        throw InOutErrorFromErrno(errno);
}

std::string Built(const Producer& produce)
{
    std::string bytes;
    produce([&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

void OverwriteInPlace(int fd, std::string_view bytes)
{
    // Checked beforehand, since a write that crosses the limit could stop halfway through the old
    // content.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && bytes.size() > limit.rlim_cur)
        throw InOutErrorFromErrno(EFBIG);
    // fallocate refuses a length of 0.
    if (!bytes.empty()) {
        const off_t size = static_cast<off_t>(bytes.size());
        if (Retried([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size); }) != 0 && errno != EOPNOTSUPP
            && errno != ENOSYS)
            throw InOutErrorFromErrno(errno);
    }
    WriteAll(fd, bytes);
    // Cuts off the rest of a longer old content, and only once the new bytes are written.
    if (Retried([&] { return ::ftruncate(fd, static_cast<off_t>(bytes.size())); }) != 0)
        throw InOutErrorFromErrno(errno);
    Flush(fd);
}

} // namespace lexivane
