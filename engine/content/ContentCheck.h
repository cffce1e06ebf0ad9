#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/ContentProblem.h"

namespace engine
{
struct ContentCheckResult
{
    std::vector<ContentProblem> problems;
    int scenes = 0;
    int blueprints = 0;
    int dataAssets = 0;
    int otherFiles = 0;
};

/// Loads every file of a content folder as the game would, without running the game: scenes and
/// blueprints are built into a scene that never finishes loading (so no behaviour wakes; only
/// constructors and after-load hooks run) and closed again; data assets and other files go through the
/// resource store. Every problem is collected, with its file, object and field: content problems, errors
/// logged meanwhile, files that lead outside the folder, and files in `scenes/` that are not scene files.
///
/// For its duration it makes `folder` the content folder and empties the resource store (and empties
/// it again after), so it is meant for a world that is not playing.
ContentCheckResult CheckContent(const std::filesystem::path& folder);

}  // namespace engine
