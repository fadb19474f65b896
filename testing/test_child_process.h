#pragma once

// Tests only: work run in a child process, so that what it changes about the process (its
// user, its mounts) ends with it. InUnprivilegedChild runs it without privileges, so that
// permission bits stop it as they stop any user: a child of root first becomes the user and
// group nobody (65534); a child of another user stays that user.

#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane::testing {

inline constexpr uid_t NobodyId = 65534;

// What `work` returns, or "exception: " and its message, or "child failed" when `prepare`
// returned false or the child did not end normally.
inline std::string InChildProcess(
    const std::function<std::string()>& work, const std::function<bool()>& prepare = [] { return true; })
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (!prepare())
            ::_exit(1);
        std::string answer;
        try {
            answer = work();
        } catch (const std::exception& error) {
            answer = std::string("exception: ") + error.what();
        }
        const char* data = answer.data();
        std::size_t left = answer.size();
        while (left > 0) {
            const ssize_t written = ::write(channel[1], data, left);
            if (written <= 0)
                ::_exit(1);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0)
        answer.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return answer;
}

inline std::string InUnprivilegedChild(const std::function<std::string()>& work)
{
    return InChildProcess(work, [] {
        return ::geteuid() != 0
               || (::setgroups(0, nullptr) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0);
    });
}

} // namespace lexivane::testing
