/*
 * Formats content problems and sends each to the innermost live collector, or to the error log
 * when there is none. Collectors enter a shared stack when constructed and leave it when
 * destroyed, so an inner one hides the outer.
 */
#include "engine/content/ContentProblem.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
std::vector<ContentProblemCollector*>& Collectors()
{
    static auto* collectors = new std::vector<ContentProblemCollector*>;
    return *collectors;
}
}  // namespace

// Empty parts are left out with their separators. File "a.json", object "Door", field "speed" and
// message "bad" give "a.json: object 'Door', field 'speed': bad".
std::string ContentProblem::ToString() const
{
    std::string where = file;
    std::string inside;
    if (!object.empty())
        inside = "object '" + object + "'";
    if (!field.empty())
        inside += (inside.empty() ? "" : ", ") + std::string("field '") + field + "'";
    if (!inside.empty())
        where += (where.empty() ? "" : ": ") + inside;
    return where.empty() ? message : where + ": " + message;
}

void ReportContentProblem(ContentProblem problem)
{
    auto& collectors = Collectors();
    if (!collectors.empty())
    {
        collectors.back()->Add(std::move(problem));
        return;
    }
    LogError(problem.ToString());
}

ContentProblemCollector::ContentProblemCollector()
{
    Collectors().push_back(this);
}

ContentProblemCollector::~ContentProblemCollector()
{
    auto& collectors = Collectors();
    // Removes by identity, so collectors need not be destroyed in reverse order.
    collectors.erase(std::remove(collectors.begin(), collectors.end(), this), collectors.end());
}

std::string ContentProblemCollector::Describe() const
{
    std::string text;
    for (const ContentProblem& problem : problems)
        text += problem.ToString() + "\n";
    return text;
}

}  // namespace engine
