#pragma once

#include <functional>

namespace engine::test
{
/// Runs `body` in a forked copy of the test process and waits for it: its exit code (the value `body`
/// returns), or -1 when the child died of a signal or could not be started. What the child changes (its
/// resource limits, the files it writes half-way, a crash) stays with it. `body` must not run the test
/// framework's assertions: the child's failures would not reach the parent.
int RunInChild(const std::function<int()>& body);

/// Starts `body` in a forked child without waiting; the child's process id, or -1. `WaitForChild` waits.
int StartChild(const std::function<int()>& body);
/// The child's exit code, or -1 (see `RunInChild`).
int WaitForChild(int pid);
/// Whether the child has ended; its exit code goes to `code` when it has.
bool ChildHasEnded(int pid, int& code);

/// A child that applies this file size limit to itself (RLIMIT_FSIZE, with SIGXFSZ ignored): every write
/// past `bytes` fails with EFBIG, the same for root, which no folder's permissions stop.
void LimitFileSizeInChild(long bytes);

}  // namespace engine::test
