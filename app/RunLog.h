#pragma once

#include <ostream>

#include "app/Options.h"
#include "engine/log/Log.h"

namespace holms::app
{
/// The game's log while a command runs: warnings and errors go to `err`, one a line, with the level,
/// the virtual time and the object the line is about ("  12.50 s  warning: ... (on Odile)"); the
/// game's own log messages go there too only when verbose, and quiet keeps errors alone. The summary
/// never mixes with it. Put back the sink it replaced when it goes.
class RunLog
{
public:
    RunLog(Verbosity verbosity, std::ostream& err);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    /// The line the entry is written as.
    static std::string Line(const engine::LogEntry& entry);

private:
    engine::LogSink previous;
};

}  // namespace holms::app
