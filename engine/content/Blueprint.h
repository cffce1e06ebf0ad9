#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "engine/json/JsonFwd.h"

namespace engine
{
/// A stored scene object with its components and children, from which copies are made
/// (`Instantiate`). It lives in the resource store as `resources/<path>.blueprint.json` and holds the
/// file's description, not live objects: every copy is built fresh from it, so references between the
/// blueprint's own objects point into each copy, and references to assets point to the shared assets.
class Blueprint final : public Asset
{
public:
    Blueprint();
    ~Blueprint() override;

    /// The root object's description (an object entry, see content/README.md).
    const Json& GetRootEntry() const { return *root; }
    /// The file it came from, relative to the content folder (for problem reports).
    const std::string& GetFileLabel() const { return fileLabel; }

    /// Problems of the description are reported by the first copy only, so that a faulty blueprint
    /// copied every frame does not flood the log.
    bool TakeReportProblems() const
    {
        const bool first = !problemsReported;
        problemsReported = true;
        return first;
    }

private:
    friend class Resources;

    // Held apart so that the many headers naming blueprints need not parse the JSON library.
    std::unique_ptr<Json> root;
    std::string fileLabel;
    mutable bool problemsReported = false;
};

}  // namespace engine
