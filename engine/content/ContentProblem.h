#pragma once

#include <string>
#include <vector>

namespace engine
{
/// One thing wrong with a content file: where it is (file, object, field) and what is wrong. Bad
/// content never stops a load: the loader reports the problem, keeps the default and goes on.
struct ContentProblem
{
    /// Relative to the content folder, as "scenes/Level.scene.json"; may be empty (no file involved).
    std::string file;
    /// The scene object's path ("Level/Door"), or the data asset's type; may be empty.
    std::string object;
    /// The field, prefixed by its component or asset type ("Door.openTime", "components[2].type");
    /// may be empty.
    std::string field;
    std::string message;

    /// "file: object 'o', field 'f': message", leaving out the parts that are empty.
    std::string ToString() const;
};

/// Sends a problem to the innermost `ContentProblemCollector`, or logs it as an error when none is
/// collecting.
void ReportContentProblem(ContentProblem problem);

/// Collects the content problems reported while it lives, instead of logging them (check-content,
/// tests). Collectors nest; the innermost one receives the problems.
class ContentProblemCollector
{
public:
    ContentProblemCollector();
    ContentProblemCollector(const ContentProblemCollector&) = delete;
    ContentProblemCollector& operator=(const ContentProblemCollector&) = delete;
    ~ContentProblemCollector();

    const std::vector<ContentProblem>& Problems() const { return problems; }
    void Add(ContentProblem problem) { problems.push_back(std::move(problem)); }
    void Clear() { problems.clear(); }
    /// Every problem, one a line (for assertion messages).
    std::string Describe() const;

private:
    std::vector<ContentProblem> problems;
};

}  // namespace engine
