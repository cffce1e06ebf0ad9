#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "foundation/time/TimeType.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// A sound of motion through time: a forward loop while its clock moves forwards, a backward loop while
/// it moves back, silence while it stands still. A new voice starts at the point of the loop that matches
/// the clock, so a loop heard again continues where the clock says it should be. When the level's audio
/// fades out, the loops fade with it, for good. Enabled exactly while activated.
class LoopingStageTimeAudio : public engine::Behaviour, public IActivated
{
public:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

    bool isActivated() const override { return _isActivated; }
    /// A change enables or disables the component and raises the matching event.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    void PlayForwards();
    void PlayBackwards();
    void StopForwards();
    void StopBackwards();
    /// The voices play at `volume` (never above the fade's ceiling) times their start volume.
    void SetVolume(float volume);
    /// The forward voice at `pitch`, the backward voice at its negation.
    void SetPitch(float pitch);
    /// The level's fade-out: the ceiling falls from 1 to 0 over `fadeDuration` real seconds.
    void HandleOnFadeOutSound(float fadeDuration);

    template <class V>
    void Fields(V& v)
    {
        v("forwardsLoop", forwardsLoop);
        v("backwardsLoop", backwardsLoop);
        v("trackingTransform", trackingTransform);
        v("timeType", timeType);
        v("deltaBasedVolume", deltaBasedVolume);
        v("_isActivated", _isActivated);
    }

    std::string forwardsLoop;
    std::string backwardsLoop;
    /// The voices follow it; its own transform when empty.
    engine::Ref<engine::Transform> trackingTransform;
    TimeType timeType = TimeType::StageTime;
    /// The volume follows the scrub speed every frame.
    bool deltaBasedVolume = false;
    float currentVolume = 1.0f;
    std::optional<engine::PlaySoundResult> forwardsResult;
    std::optional<engine::PlaySoundResult> backwardsResult;
    /// Seconds of the forward loop's clip.
    float loopDuration = 0.0f;
    float currentPitch = 1.0f;
    bool fadingOutSounds = false;
    float fadeTime = 0.0f;
    float fadeDuration = 0.0f;
    float fadeMaxVolume = 1.0f;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

private:
    /// The point of the loop that matches the clock, in seconds (0 while the loop's length is unknown).
    float LoopPoint() const;

    bool _isActivated = true;
};

}  // namespace holms
