#pragma once

// Runs game code called by the engine outside a component's own handler (event raises from scene
// loading, quitting, operations): an exception is logged and goes no further. Internal to the engine.

#include <exception>
#include <string>
#include <string_view>

namespace engine::internal
{
/// The exception's own text, or "unknown exception" for one that is no std::exception.
std::string DescribeException(std::exception_ptr error);

void ReportGuardedException(std::string_view what, std::exception_ptr error);

template <class F>
void Guard(std::string_view what, F&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        ReportGuardedException(what, std::current_exception());
    }
}

}  // namespace engine::internal
