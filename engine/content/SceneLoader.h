#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine
{
class AsyncOperation;

/// Loads scenes by name from the content folder (`scenes/<Name>.scene.json`; the scene list is what
/// that folder holds). Closing scenes is the scene manager's (`SceneManager::UnloadSceneAsync`).
///
/// When loads complete:
/// - `LoadScene` (immediate) completes at the end of the requesting frame, in the frame's scene-operation
///   step: the objects are made and wake there (awake, enable) and start in the next frame's start
///   pass, before their first fixed step or Update. Called between frames (at start-up, in tests) it
///   completes inside the call.
/// - `LoadSceneAsync` opens the scene at once (valid, not loaded) and returns an operation that the
///   frame driver advances once per frame, at the end of the frame: its progress climbs to 0.9 over
///   `GetAsyncLoadFrames()` frames and holds there while `SetAllowSceneActivation(false)`; on the first
///   advance at which it is ready and allowed, the scene activates (its objects are made and wake) and
///   the operation is done. A routine can `co_await` it.
///
/// In both, every object of the scene is made before any of them wakes, and the scene manager raises
/// `sceneLoaded` after they woke. A single-mode load first unloads every other open scene but the
/// persistent one (their destruction handlers run, `sceneUnloaded` is raised for each, in scene
/// order), then makes the new scene the active scene. A scene unloaded while it is still loading ends
/// its operation without activating.
///
/// A name that is not a scene of the content folder is logged as an error and nothing is loaded (the
/// open scenes stay); problems inside the file are reported with the file, object and field.
class SceneLoader
{
public:
    /// False (and a logged error) when there is no such scene or its file cannot be read.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null (and a logged error) when there is no such scene or its file cannot be read.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);

    /// The names of the scenes of the content folder, sorted.
    static std::vector<std::string> GetSceneNames();
    static bool HasScene(std::string_view name);

    /// Frames an asynchronous load takes to reach 0.9 (at least 1); back to the default at
    /// `Engine::Reset`.
    static void SetAsyncLoadFrames(int frames);
    static int GetAsyncLoadFrames();

    static constexpr int kDefaultAsyncLoadFrames = 3;
    /// The progress at which an asynchronous load waits for activation to be allowed.
    static constexpr float kReadyProgress = 0.9f;
    static constexpr const char* kSceneExtension = ".scene.json";
};

}  // namespace engine
