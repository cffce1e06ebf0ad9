#pragma once

// A level for frame-stepped stage-time tests: an input manager and a stage time manager driven, in that
// order, by a play-mode frame driver, as a level's behaviour list has them. The first `Step` starts the
// driver (initialise, link) and runs the first frame.
//
//     StageTimeTestLevel level;           // inside an EngineTest
//     level.manager->PushTimeController(...);
//     Step(60);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace stagetimetest
{
struct StageTimeTestLevel
{
    explicit StageTimeTestLevel(bool withInput = true, float stageTimeStart = 0.0f)
    {
        scene = engine::SceneManager::CreateScene("Level");
        std::vector<engine::Component*> entries;
        if (withInput)
        {
            input = engine::GameObject::Create("Input", scene)->AddComponent<holms::HolmInputManager>();
            entries.push_back(input);
        }
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<holms::StageTimeManager>();
        manager->stageTimeStart = stageTimeStart;
        entries.push_back(manager);
        driver = engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
        for (engine::Component* entry : entries)
            driver->playModeBehaviours_serialized.emplace_back(entry);
        driver->OnAfterDeserialize();
    }

    float Stage() const { return holms::StageTimeManager::GetTime(holms::TimeType::StageTime); }
    float StageDelta() const { return holms::StageTimeManager::GetDeltaTime(holms::TimeType::StageTime); }

    engine::Scene scene;
    holms::HolmInputManager* input = nullptr;
    holms::StageTimeManager* manager = nullptr;
    holms::ModalBehaviourManager* driver = nullptr;
};

/// A controller whose answers a test scripts, recording every call it gets.
class ScriptedController : public holms::IStageTimeController
{
public:
    struct Ask
    {
        holms::TimeType timeType = holms::TimeType::StageTime;
        float current = 0.0f;
        holms::FloatRange limits;
        float realDelta = 0.0f;
    };

    explicit ScriptedController(std::string controllerName = "scripted") : name(std::move(controllerName)) {}

    bool isFocused() const override { return focused; }
    void isFocused(bool value) override
    {
        focused = value;
        focusChanges.push_back(value);
    }
    float GetTargetStageTime(holms::TimeType timeType, float current, holms::FloatRange limits) override
    {
        asks.push_back(
            {timeType, current, limits, holms::StageTimeManager::GetDeltaTime(holms::TimeType::RealTime)});
        return answer ? answer(timeType, current, limits) : current;
    }
    void CleanUp() override
    {
        ++cleanUps;
        if (onCleanUp)
            onCleanUp();
    }
    void OnPostUpdate(float current) override { postUpdates.push_back(current); }

    std::string name;
    std::function<float(holms::TimeType, float, holms::FloatRange)> answer;
    std::function<void()> onCleanUp;
    bool focused = false;
    std::vector<bool> focusChanges;
    std::vector<Ask> asks;
    std::vector<float> postUpdates;
    int cleanUps = 0;
};

/// Answers current + `step` every frame.
inline std::function<float(holms::TimeType, float, holms::FloatRange)> Advance(float step)
{
    return [step](holms::TimeType, float current, holms::FloatRange) { return current + step; };
}

}  // namespace stagetimetest
