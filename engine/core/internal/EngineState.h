#pragma once

// The engine's world state in one place, so that tests can reset all of it (see Engine::Reset).
// Internal to engine/core: game code never includes this header.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/internal/PhaseList.h"

namespace engine
{
class AsyncOperation;
class CreationBatch;
class GameObject;

namespace internal
{
struct SceneRecord
{
    int handle = 0;
    std::string name;
    bool loaded = false;
    bool persistent = false;
    /// A deque: a scene is torn down from its first root on, and taking each from the front of a vector
    /// moved every root after it (a scene of 100,000 roots took ten seconds to close).
    std::deque<std::unique_ptr<GameObject>> roots;
};

struct EngineState
{
    // Open scenes in the engine's order: creation order, the persistent scene always last.
    std::vector<std::unique_ptr<SceneRecord>> scenes;
    // Names of every scene ever opened, so that a closed scene's handle still reads its name.
    std::unordered_map<int, std::string> sceneNames;
    int activeScene = 0;
    int nextSceneHandle = 1;

    PhaseList fixedUpdate;
    PhaseList update;
    PhaseList lateUpdate;
    PhaseList applicationPause;
    PhaseList applicationFocus;
    PhaseList applicationQuit;

    std::vector<ObjectId> startQueue;
    std::vector<ObjectId> destroyQueue;
    std::vector<CreationBatch*> openBatches;
    std::vector<std::shared_ptr<AsyncOperation>> sceneOperations;

    uint64_t nextCreationIndex = 1;
};

EngineState& State();

SceneRecord* FindScene(int handle);

}  // namespace internal
}  // namespace engine
