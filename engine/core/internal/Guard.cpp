/*
 * Turns a caught exception into one logged line, rethrowing it inside a local try because an
 * exception_ptr's content can be read only by catching it. The pointer must hold an exception.
 */
#include "engine/core/internal/Guard.h"

#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine::internal
{
std::string DescribeException(std::exception_ptr error)
{
    std::string text = "unknown exception";
    try
    {
        std::rethrow_exception(std::move(error));
    }
    catch (const std::exception& e)
    {
        text = e.what();
    }
    catch (...)
    {
    }
    return text;
}

void ReportGuardedException(std::string_view what, std::exception_ptr error)
{
    LogError(fmt::format("{} threw: {}", what, DescribeException(std::move(error))));
}

}  // namespace engine::internal
