/*
 * Finishes an operation once, updating its state before the event so handlers find it done.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/internal/Guard.h"

namespace engine
{
void AsyncOperation::Complete()
{
    if (done)
        return;
    done = true;
    progress = 1.0f;
    internal::Guard("An operation's completed handler", [this] { completed.Raise(this); });
}

}  // namespace engine
