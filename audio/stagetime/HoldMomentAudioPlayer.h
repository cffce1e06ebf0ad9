#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
class HoldMomentSplineMarker;

/// The sounds of hold moments: a build-up whose volume follows the holding progress, and a sound when
/// the moment is found. One player serves ordinary levels, another snapshot levels.
class HoldMomentAudioPlayer : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    /// A level is current, and it is a snapshot exactly when this player serves snapshots.
    bool ShouldPlay() const;

    void OnHintAmountChanged(float hintAmount, float progress);
    void OnFoundHoldMoment(HoldMomentSplineMarker* marker);

    template <class V>
    void Fields(V& v)
    {
        v("buildUpSound", buildUpSound);
        v("foundSound", foundSound);
        v("holmHoldMoment", holmHoldMoment);
        v("position", position);
    }

    /// Sound-bank group names.
    std::string buildUpSound = "HoldMoment_Buildup";
    std::string foundSound = "HoldMoment_Found";
    /// Serves ordinary levels (true) or snapshot levels (false).
    bool holmHoldMoment = false;
    /// Where the sounds play; none plays them without a position.
    engine::Ref<engine::Transform> position;
    /// The build-up sound while it plays.
    std::optional<engine::PlaySoundResult> buildUpSoundResult;

private:
    std::optional<engine::PlaySoundResult> Play(const std::string& group) const;
    void StopBuildUp();
};

}  // namespace holms
