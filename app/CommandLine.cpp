#include "app/CommandLine.h"

#include <ostream>

#include "app/CheckContent.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/RunLog.h"

namespace holms::app
{
int RunCommandLine(const std::vector<std::string>& args, std::string_view executablePath,
                   const StandardStreams& streams)
{
    std::ostream& err = streams.Err();
    const ParseResult parsed = ParseOptions(args);
    if (!parsed.options)
    {
        err << "holms: " << parsed.error << "\n(try holms --help)\n";
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.command == Command::Help)
    {
        streams.Out() << UsageText(options.helpTopic);
        return 0;
    }
    if (options.command == Command::Version)
    {
        streams.Out() << VersionText() << '\n';
        return 0;
    }
    const RunLog log(options.verbosity, err);
    if (options.command == Command::CheckContent)
        return RunCheckContent(options, executablePath, streams.Out());

    // Standard output carries the trace when asked to; the summary then keeps out of its way.
    std::ostream& summary = options.traceFile == kStandardStream ? err : streams.Out();
    // Summary lines are written as they come: a run of a million frames keeps none of them.
    const bool quiet = options.verbosity == Verbosity::Quiet;
    const RunReport report = RunGame(
        options, executablePath,
        [&summary, quiet](const std::string& line)
        {
            if (!quiet)
                summary << line << '\n';
        },
        streams);
    if (!report.error.empty())
    {
        err << "holms: " << report.error << '\n';
        return 2;
    }
    summary << DescribeRun(report) << std::endl;
    return RunExitCode(report);
}

}  // namespace holms::app
