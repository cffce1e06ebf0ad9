#pragma once

// A level for stage-time sound tests: a stage clock that runs at a rate the test sets (stage seconds per
// second, from 100 s so it can run back), a level input manager that nothing drives, and sound groups
// whose clips are 2 s at 1000 samples a second: "Fwd" (pitch 1), "Back" (a reversed clip at pitch 1)
// and "BackNeg" (the forward clip at pitch -1). Play-mode components join the frame driver with `Drive`
// before the first `Step`.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"

namespace stagetimetest
{
struct StageTimeAudioTestLevel
{
    static constexpr float kFrame = 1.0f / 60.0f;

    StageTimeAudioTestLevel() : level(false, 100.0f)
    {
        input = engine::GameObject::Create("Input", level.scene)->AddComponent<holms::HolmInputManager>();
        clock = std::make_shared<ScriptedController>();
        clock->answer = [this](holms::TimeType, float current, holms::FloatRange)
        { return current + rate * kFrame; };
        level.manager->SetDefaultTimeController(clock);
        for (const char* group : {"Fwd", "Back"})
            engine::SoundBank::CreateSoundGroup(group, {{"1", clip.get(), 1.0f}, {"2", clip.get(), 1.0f}});
        engine::SoundBank::CreateSoundGroup("BackNeg", {{"1", clip.get(), -1.0f}});
    }

    holms::StageTimeAudioEvent* CreateEvent(const char* backwards = "Back")
    {
        auto* event =
            engine::GameObject::Create("Sound", level.scene)->AddComponent<holms::StageTimeAudioEvent>();
        event->forwardsSoundGroup = "Fwd";
        event->backwardsSoundGroup = backwards;
        return event;
    }

    void Drive(engine::Component* component)
    {
        level.driver->playModeBehaviours_serialized.emplace_back(component);
        level.driver->OnAfterDeserialize();
    }

    static engine::AudioSource* Source(const std::optional<engine::PlaySoundResult>& result)
    {
        return result && result->ActingVariation ? result->ActingVariation->VarAudio() : nullptr;
    }

    float Stage() const { return level.Stage(); }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("Thud", 2000, 1000);
    StageTimeTestLevel level;
    holms::HolmInputManager* input = nullptr;
    std::shared_ptr<ScriptedController> clock;
    float rate = 0.0f;
};

}  // namespace stagetimetest
