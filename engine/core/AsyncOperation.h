#pragma once

#include <functional>
#include <memory>

#include "engine/event/Event.h"

namespace engine
{
/// An engine operation that takes one or more frames: a scene load or unload, an asset release. The
/// caller holds it (`std::shared_ptr`, shared with the queue that advances it), polls `IsDone()` or
/// awaits it in a routine (`co_await operation`). Queued operations are advanced once per frame, at the
/// end of the frame after the destruction flush, in the order they were queued
/// (`SceneManager::QueueOperation`).
class AsyncOperation
{
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done; }
    /// 0 to 1; 1 once done.
    float GetProgress() const { return progress; }
    /// For scene loads: while false, a load stops short of activating its scene (operations that have
    /// no activation ignore it).
    bool GetAllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool value) { allowSceneActivation = value; }

    /// Advances the operation by one frame; returns true once it has finished. Called by the scene
    /// manager's queue only, never again after it returned true.
    virtual bool Advance() = 0;

    /// Marks the operation finished (progress 1) and raises `completed`; only the first call counts.
    void Complete();

    /// Raised once, when the operation finishes.
    Event<AsyncOperation*> completed;

protected:
    void SetProgress(float value) { progress = value; }

private:
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool done = false;
};

/// An operation made of a function called once per frame until it returns true.
class StepOperation final : public AsyncOperation
{
public:
    explicit StepOperation(std::function<bool()> stepFunction) : step(std::move(stepFunction)) {}

    bool Advance() override { return !step || step(); }

private:
    std::function<bool()> step;
};

}  // namespace engine
