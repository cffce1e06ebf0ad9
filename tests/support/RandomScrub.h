#pragma once

// Scrubbing a level as a restless player would, for the fidelity tests and the soak: the clock is in the
// test's hands and moves to exactly the time it is given.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/IStageTimeController.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
/// A default time controller that moves the clock to `target` (exactly that float), or forwards by
/// `step` when there is none. With `heldByBlocks` it keeps within the level's time blocks as the
/// player's input does (soft-clamped into the limits the manager gives), so a target past a blocker
/// stops the clock at it; otherwise it passes through them.
class TargetTimeControl : public IStageTimeController
{
public:
    bool isFocused() const override { return focused; }
    void isFocused(bool value) override { focused = value; }
    float GetTargetStageTime(TimeType, float currentStageTime, FloatRange limits) override
    {
        const float wanted = target ? *target : currentStageTime + step;
        return heldByBlocks ? limits.SoftClamp(wanted) : wanted;
    }
    void CleanUp() override {}
    void OnPostUpdate(float) override {}

    std::optional<float> target;
    float step = 1.0f / 60.0f;
    bool heldByBlocks = false;

private:
    bool focused = false;
};

/// A fresh world with the scene of `content` loaded and started, its clock held at 0 by the returned
/// controller; none when the scene does not load or has no stage time manager.
inline std::shared_ptr<TargetTimeControl> StartLevelForScrubbing(const std::filesystem::path& content,
                                                                 const std::string& scene)
{
    engine::Engine::Reset();
    app::RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::ContentFolder::SetRoot(content);
    if (!engine::SceneLoader::LoadScene(scene))
        return nullptr;
    for (StageTimeSpeedControl* speed : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
        engine::Object::DestroyImmediate(speed);
    auto control = std::make_shared<TargetTimeControl>();
    control->target = 0.0f;
    engine::FrameDriver::RunFrame(1.0f / 60.0f);
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
        return nullptr;
    manager->SetDefaultTimeController(control);
    manager->PopTimeController();
    return control;
}

/// For a benchmark: the shipped content's scene started as above with the log silenced and a scratch
/// preference store of its own, in a fresh temporary folder whose name starts with `prefsName`. It is all
/// put back when the value goes.
class QuietLevel
{
public:
    QuietLevel(const std::string& scene, const std::string& prefsName) : prefs(prefsName)
    {
        engine::SetLogSink([](const engine::LogEntry&) {});
        engine::PlayerPrefs::Open(prefs.Path());
        control = StartLevelForScrubbing(std::filesystem::path(HOLMS_SOURCE_DIR) / "content", scene);
    }
    QuietLevel(const QuietLevel&) = delete;
    QuietLevel& operator=(const QuietLevel&) = delete;
    ~QuietLevel()
    {
        control.reset();
        engine::Engine::Reset();
        engine::PlayerPrefs::Close();
        engine::SetLogSink({});
    }

    /// None when the scene did not start as a level.
    std::shared_ptr<TargetTimeControl> control;

private:
    engine::test::TempFolder prefs;
};

/// One frame with the clock at `target` (forwards by a frame when none). Whatever the level pushed on
/// the way (an intro, a cinematic) is taken off first: the scrubber, like a player, holds the clock.
inline void ScrubFrame(TargetTimeControl& control, std::optional<float> target)
{
    if (StageTimeManager* manager = StageTimeManager::instance(); manager && manager->GetPushedController())
        manager->PopTimeController();
    control.target = target;
    engine::FrameDriver::RunFrame(1.0f / 60.0f);
}

/// The next time of a random scrub from `now` within [0, end]: a frame forwards or back, a hold, a
/// jump anywhere, or a few seconds either way.
inline float NextRandomScrubTime(std::mt19937& random, float now, float end, float frame = 1.0f / 60.0f)
{
    float next = now;
    switch (std::uniform_int_distribution<int>(0, 4)(random))
    {
        case 0:
            next = now + frame;
            break;
        case 1:
            next = now - frame;
            break;
        case 2:
            break;
        case 3:
            next = std::uniform_real_distribution<float>(0.0f, end)(random);
            break;
        default:
            next = now + std::uniform_real_distribution<float>(-3.0f, 3.0f)(random);
            break;
    }
    return std::clamp(next, 0.0f, end);
}

/// As `NextRandomScrubTime`, but a third of the moves push past the time blocks in force (`limits`,
/// the clock's hard limits): up to three seconds beyond the one ahead or the one behind.
inline float NextScrubTimeIntoBlocks(std::mt19937& random, float now, float end, FloatRange limits)
{
    if (std::uniform_int_distribution<int>(0, 2)(random) != 0)
        return NextRandomScrubTime(random, now, end);
    const float past = std::uniform_real_distribution<float>(0.0f, 3.0f)(random);
    const bool ahead = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    const float next = ahead ? std::min(limits.to, end) + past : std::max(limits.from, 0.0f) - past;
    return std::clamp(next, 0.0f, end);
}

}  // namespace holms::test
