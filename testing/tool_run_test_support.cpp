/*
 * Starts the tool in a child process, collects what it prints and records how it ended. RunTool
 * and RunToolWithInput share RunToolFrom, which gives the child two pipes; RunToolOnTerminal gives
 * it one pseudo terminal instead. Either way the child ends in ExecTool, while the parent first
 * reads until the output is closed and then calls WaitFor. That order matters: a child blocked on
 * a full pipe or terminal would never exit, and the parent would wait for good.
 */
#include "testing/tool_run_test_support.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane::testing {

namespace {

// Reads both pipes until the child has closed them, so that neither can fill up and block it.
void Drain(int outFd, int errFd, std::string& out, std::string& err)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    // Counts the pipes not yet at their end; the loop stops when both are closed.
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe has descriptor -1, which poll skips. Hang-up or error without data
            // also sets revents, so the read below runs and finds the end.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // Marks the pipe as done for poll and for the check above; a read merely
                // interrupted by a signal leaves it open for another round.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

std::vector<std::string> ArgvStrings(const std::vector<std::string>& args)
{
    std::vector<std::string> strings = {LEXIVANE_GXT_PATH};
    strings.insert(strings.end(), args.begin(), args.end());
    return strings;
}

// The pointers lead into `strings`, which must outlive the result and stay unchanged until execv.
// The null pointer at the end is how execv finds the end of the list.
std::vector<char*> Argv(std::vector<std::string>& strings)
{
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

// In the child: sets up the environment and the directory and runs the tool.
[[noreturn]] void ExecTool(char** argv, const std::filesystem::path& workingDir,
                           const std::map<std::string, std::optional<std::string>>& environment)
{
    // The messages' language is what a test asks for, not what the machine's locale says.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        ::unsetenv(name);
    // Runs after the removal above, so a test that gives LANG gets its value.
    for (const auto& [name, value] : environment) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // The directory changes before execv, so a relative tool path would be looked up from
    // workingDir. If either call fails, the child leaves with 127, which the caller sees as an
    // ordinary exit code.
    if (::chdir(workingDir.c_str()) == 0)
        ::execv(argv[0], argv);
    ::_exit(127);
}

// Waits for the tool and notes how it ended and how much memory it took.
void WaitFor(pid_t pid, ToolRun& run)
{
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also reports the resource usage of this one child. A
    // signal that interrupts the wait only restarts it.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in kilobytes.
    run.peakKilobytes = usage.ru_maxrss;
}

// `input`, when given, becomes the child's standard input.
ToolRun RunToolFrom(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                    const std::map<std::string, std::optional<std::string>>& environment,
                    const std::filesystem::path* input)
{
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");

    // Built before the fork, so the child has its arguments ready; argvStrings owns the characters
    // argv points to.
    std::vector<std::string> argvStrings = ArgvStrings(args);
    std::vector<char*> argv = Argv(argvStrings);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (input != nullptr) {
            // Opened before ExecTool changes the directory, so a relative input path counts from
            // the test's own directory.
            const int fd = ::open(input->c_str(), O_RDONLY);
            if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0)
                ::_exit(127);
            ::close(fd);
        }
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        ExecTool(argv.data(), workingDir, environment);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ToolRun run;
    // The end of both pipes can arrive only because the parent has closed its own write ends
    // above; otherwise Drain would wait for ever.
    Drain(outPipe[0], errPipe[0], run.out, run.err);
    WaitFor(pid, run);
    return run;
}

} // namespace

ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                const std::map<std::string, std::optional<std::string>>& environment)
{
    return RunToolFrom(args, workingDir, environment, nullptr);
}

ToolRun RunToolWithInput(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                         const std::filesystem::path& input)
{
    // NO_COLOR is removed even if the test process has it set, so the tool decides on color
    // without it.
    return RunToolFrom(args, workingDir, {{"NO_COLOR", std::nullopt}}, &input);
}

ToolRun RunToolOnTerminal(const std::vector<std::string>& args, const std::filesystem::path& workingDir,
                          const std::map<std::string, std::optional<std::string>>& environment)
{
    std::vector<std::string> argvStrings = ArgvStrings(args);
    std::vector<char*> argv = Argv(argvStrings);
    int master = -1;
    // forkpty makes the terminal the child's standard input, output and error, so both output
    // streams arrive mixed in run.out.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0)
        throw std::runtime_error("forkpty failed");
    if (pid == 0)
        ExecTool(argv.data(), workingDir, environment);

    ToolRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            run.out.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break; // EIO once the child has closed the terminal
    }
    ::close(master);
    WaitFor(pid, run);
    return run;
}

} // namespace lexivane::testing
