#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CheckContent.h"
#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv)
{
    using namespace holms::app;
    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
    {
        std::fprintf(stderr, "holms: %s\n(try holms --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->command == Command::Help)
    {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options->command == Command::CheckContent)
        return RunCheckContent(*parsed.options, argv[0], std::cout);
    // Summary lines are printed as they come: a run of a million frames keeps none of them.
    const RunReport report =
        RunGame(*parsed.options, argv[0], [](const std::string& line) { std::puts(line.c_str()); });
    if (!report.error.empty())
    {
        std::fprintf(stderr, "holms: %s\n", report.error.c_str());
        return 2;
    }
    std::puts(DescribeRun(report).c_str());
    return RunExitCode(report);
}
