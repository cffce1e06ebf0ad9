#pragma once

#include <string>

#include "audio/sfx/HeldVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
class HolmReferenceObject;
class SmoothSplineFollowOffset;

/// The map boat's travel sounds: a standard sound by how far the boat's visual is from where it is
/// heading, and a fast sound while it sails between memories.
class MapBoatSFX : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("boatOffset", boatOffset);
        v("moveSoundStandardRange", moveSoundStandardRange);
        v("moveSoundFastRange", moveSoundFastRange);
        v("moveSound", moveSound);
        v("moveFastSound", moveFastSound);
        v("volumeIncreaseSpeed", volumeIncreaseSpeed);
        v("volumeDecreaseSpeed", volumeDecreaseSpeed);
    }

    engine::Ref<SmoothSplineFollowOffset> boatOffset;
    FloatRange moveSoundStandardRange{0.01f, 2.0f};
    FloatRange moveSoundFastRange{0.3f, 1.0f};
    std::string moveSound;
    std::string moveFastSound;
    float volumeIncreaseSpeed = 2.0f;
    float volumeDecreaseSpeed = 2.0f;
    engine::Ref<HolmReferenceObject> previousHolm;
    engine::Ref<HolmReferenceObject> activeHolm;
    HeldVoice moveSoundResult;
    HeldVoice moveFastSoundResult;
    bool travelling = false;

private:
    void OnSelected(HolmReferenceObject*, HolmReferenceObject* selected);
    void OnFlip(HolmReferenceObject*) { travelling = true; }
    void OnArrived(HolmReferenceObject*) { travelling = false; }
    /// Starts the group following the boat at volume 0; false when nothing plays.
    bool Start(HeldVoice& voice, const std::string& group);
    void MoveVolume(HeldVoice& voice, float from, float target, float dt) const;
    void FadeTowardsStop(HeldVoice& voice, float dt) const;
};

}  // namespace holms
