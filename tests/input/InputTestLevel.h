#pragma once

// A level for frame-stepped input tests: a content folder with the global settings (which a test may
// change through `settings`), the mapped input, a level input manager and a stage time manager driven
// in that order by a play-mode driver, and a pad that feeds the mapping's default bindings.

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputMapping.h"
#include "engine/input/StandardElements.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "foundation/game/GlobalGameSettings.h"
#include "input/MappedInput.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "tests/foundation/ContentFolderFixture.h"

namespace inputtest
{
class InputLevelTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        WriteResource("GlobalGameSettings.asset.json", R"({"type": "GlobalGameSettings", "fields": {}})");
        settings = holms::GlobalGameSettings::instance();
        ASSERT_NE(settings, nullptr);
    }

    /// Builds the level and runs its first frame (the driver initialises and links on it).
    void StartLevel(float stageTime = 0.0f, double frame = 0.02)
    {
        const engine::Scene scene = engine::SceneManager::CreateScene("Level");
        mapped = engine::GameObject::Create("MappedInput", scene)->AddComponent<holms::MappedInput>();
        input = engine::GameObject::Create("Input", scene)->AddComponent<holms::HolmInputManager>();
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<holms::StageTimeManager>();
        manager->stageTimeStart = stageTime;
        auto* driver =
            engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(input),
                                                 engine::Ref<engine::Component>(manager)};
        driver->OnAfterDeserialize();
        pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});
        Step(1, frame);
    }

    /// Takes effect at the next frame.
    void Stick(float value) { pad->SetAxisValue(static_cast<int>(engine::PadElement::LeftStickX), value); }
    void Button(engine::PadElement element, bool pressed)
    {
        pad->SetButtonValue(static_cast<int>(element), pressed);
    }
    /// Down in one frame, up again for the next.
    void Tap(engine::PadElement element)
    {
        Button(element, true);
        Step(1, 0.02);
        Button(element, false);
    }

    static float Stage() { return holms::StageTimeManager::GetTime(holms::TimeType::StageTime); }

    holms::GlobalGameSettings* settings = nullptr;
    holms::MappedInput* mapped = nullptr;
    holms::HolmInputManager* input = nullptr;
    holms::StageTimeManager* manager = nullptr;
    engine::Controller* pad = nullptr;
};

}  // namespace inputtest
