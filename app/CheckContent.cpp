#include "app/CheckContent.h"

#include <system_error>

#include <fmt/format.h>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "engine/content/ContentCheck.h"

namespace holms::app
{
namespace fs = std::filesystem;

fs::path FindContentFolder(std::string_view executablePath)
{
    std::error_code error;
    const fs::path here = fs::current_path(error) / "content";
    if (!error && fs::is_directory(here, error))
        return here;
    fs::path at = fs::absolute(fs::path(executablePath), error).parent_path();
    if (error)
        return {};
    while (!at.empty())
    {
        // A missing folder on the way up is no reason to stop looking.
        std::error_code ignored;
        if (fs::is_directory(at / "content", ignored))
            return at / "content";
        if (at.parent_path() == at)
            break;
        at = at.parent_path();
    }
    return {};
}

int RunCheckContent(const Options& options, std::string_view executablePath, std::ostream& out)
{
    fs::path folder = options.checkDir.empty() ? fs::path(options.contentDir) : fs::path(options.checkDir);
    if (folder.empty())
        folder = FindContentFolder(executablePath);
    if (folder.empty())
    {
        out << "check-content: no content folder was given and none was found\n";
        return 1;
    }
    RegisterGameTypes();
    const engine::ContentCheckResult result = engine::CheckContent(folder);
    for (const engine::ContentProblem& problem : result.problems)
        out << problem.ToString() << '\n';
    if (!result.problems.empty())
    {
        out << fmt::format("check-content: {} problem{} in {}\n", result.problems.size(),
                           result.problems.size() == 1 ? "" : "s", folder.generic_string());
        return 1;
    }
    out << fmt::format(
        "check-content: {} is fine ({} scenes, {} blueprints, {} data assets, {} other files)\n",
        folder.generic_string(), result.scenes, result.blueprints, result.dataAssets, result.otherFiles);
    return 0;
}

}  // namespace holms::app
