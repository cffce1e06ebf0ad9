#pragma once

#include <array>
#include <cstdint>

#include "characters/ik/LookAtSplineControl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/RotationData.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// Authoring of a look-at exchange: a character stops at a hold inside a look-at marker, plays its
/// look clip's way in, loop and way out, and looks at the marker's target meanwhile. Pairs of helpers
/// form a call and its response. The level editor runs `UpdatePositions`.
class SplineLookatHelper : public engine::Behaviour
{
public:
    SplineLookatHelper* callsTo() const { return _callsTo.Get(); }
    /// This helper calls `value`: `value` responds to this one.
    void callsTo(SplineLookatHelper* value);
    SplineLookatHelper* respondsTo() const { return _respondsTo.Get(); }
    /// This helper responds to `value`: `value` calls this one.
    void respondsTo(SplineLookatHelper* value);

    /// Points the marker and the hold at the pair's character, places the hold at the marker (on that
    /// character's spline) and writes the hold's actions.
    void UpdatePositions();
    /// In, loop and out clips with their blends (and an end idle when asked).
    void SetupHoldActions(const CharacterData& charData, const CharacterData::AnimationInOutPairing& pairing);
    /// Only the way in and the loop: the character walks out of the loop.
    void SetupHoldActions_LocoBlendOut(const CharacterData& charData,
                                       const CharacterData::AnimationInOutPairing& pairing);
    std::array<RotationData::Type, 3> GetRotationArray() const;
    /// The marker tracks a controller whose character is among those that look.
    bool IsLookAtZoneOfCharacterSpline() const;

    template <class V>
    void Fields(V& v)
    {
        v("lookAt", lookAt);
        v("holdPosition", holdPosition);
        v("animPair", animPair);
        v("loopDuration", loopDuration);
        v("blendOutToLocomotion", blendOutToLocomotion);
        v("blendTime", blendTime);
        v("syncMarker", syncMarker);
        v("rotationType", rotationType);
        v("idleAtEnd", idleAtEnd);
        v("endIdleHoldTime", endIdleHoldTime);
        v("_callsTo", _callsTo);
        v("_respondsTo", _respondsTo);
        v("pointInLoopToRespond", pointInLoopToRespond);
        v("offsetFromLoopPoint", offsetFromLoopPoint);
    }

    engine::Ref<LookAtSplineControl> lookAt;
    engine::Ref<StageTimeHold> holdPosition;
    /// The character and its looping look animation.
    CharacterActionAnimationPair animPair;
    /// Seconds of loop; below 0 the loop clip's length.
    float loopDuration = -1.0f;
    bool blendOutToLocomotion = false;
    float blendTime = 0.15f;
    engine::Ref<StageTimeSyncMarker> syncMarker;
    /// 0 faces along the spline, otherwise relative to the node.
    int32_t rotationType = 0;
    bool idleAtEnd = false;
    float endIdleHoldTime = 1.0f;
    engine::Ref<SplineLookatHelper> _callsTo;
    engine::Ref<SplineLookatHelper> _respondsTo;
    /// Editor data.
    float pointInLoopToRespond = 0.5f;
    float offsetFromLoopPoint = 0.0f;

private:
    /// Replaces the hold's actions with `wanted` when they differ; true when written.
    bool WriteActions(const std::vector<StageTimeHold::ActionData>& wanted);
};

}  // namespace holms
