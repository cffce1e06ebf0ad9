#pragma once

#include <string>

#include "app/Options.h"

namespace holms::app
{
/// What one run did, for the summary line.
struct RunReport
{
    int frames = 0;
    double virtualSeconds = 0.0;
    int openScenes = 0;
    int rootObjects = 0;
};

/// Boots the engine for a headless run (clocks, random seed, preference store), runs the asked number
/// of frames and shuts down again (the preference store is saved on the way out).
RunReport RunGame(const Options& options);

std::string DescribeRun(const RunReport& report);

}  // namespace holms::app
