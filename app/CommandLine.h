#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/StandardStreams.h"

namespace holms::app
{
/// `holms` with its arguments (without the program's name): parses them, runs the command and returns
/// the process's exit code: 0 when it ran, 1 when check-content found a problem or a save of the run
/// could not be written, 2 for a command line that is wrong or a run that could not start. The summary goes
/// to `streams.Out()` (to the error stream when the trace takes standard output), the game's log and every
/// error to `streams.Err()`.
int RunCommandLine(const std::vector<std::string>& args, std::string_view executablePath,
                   const StandardStreams& streams = {});

}  // namespace holms::app
