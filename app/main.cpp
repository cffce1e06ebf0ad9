#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv)
{
    // The content folder is looked for beside the executable: its own path, which argv[0] is not when
    // `holms` was found on the PATH.
    std::error_code error;
    std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error || executable.empty())
        executable = argc > 0 ? argv[0] : "";
    return holms::app::RunCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                      executable);
}
