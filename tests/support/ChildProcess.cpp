/*
 * Runs test code in forked children and reports how they ended. `RunInChild` is start and wait in
 * one; `StartChild` pairs with either `WaitForChild` or polling through `ChildHasEnded`.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::test
{
namespace
{
int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

int StartChild(const std::function<int()>& body)
{
    // Text still buffered would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int code = body();
        std::fflush(nullptr);
        // Past the framework's own clean-up: the parent runs that.
        ::_exit(code);
    }
    return pid;
}

int WaitForChild(int pid)
{
    if (pid < 0)
        return -1;
    int status = 0;
    // A signal may interrupt the wait; only other errors end it.
    while (::waitpid(pid, &status, 0) < 0)
    {
        if (errno != EINTR)
            return -1;
    }
    return ExitCodeOf(status);
}

bool ChildHasEnded(int pid, int& code)
{
    int status = 0;
    // With WNOHANG the call gives 0 while the child runs. Success reaps the child, so its id must
    // not be waited for again.
    if (pid < 0 || ::waitpid(pid, &status, WNOHANG) != pid)
        return false;
    code = ExitCodeOf(status);
    return true;
}

int RunInChild(const std::function<int()>& body)
{
    return WaitForChild(StartChild(body));
}

void LimitFileSizeInChild(long bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace engine::test
