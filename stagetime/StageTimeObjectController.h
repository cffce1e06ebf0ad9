#pragma once

#include <cstdint>

#include "characters/Character.h"
#include "characters/CharacterIdentifier.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/IPlayModeBehaviour.h"
#include "interaction/LanternHolder.h"
#include "splines/SplineObject.h"

namespace engine
{
class SplineNode;
}

namespace holms
{
/// Moves its spline object along the level's splines as a function of its own clock, in a chain of
/// stage-time periods. What is here so far is the surface the spline layer calls: the spline object and
/// spawn marker, the character and lantern-holder look-ups, whether the object approaches a node, and
/// the request to recalculate the current period. The clock, the period chain, its generation and the
/// time blocks are completed with the controller's period walk.
class StageTimeObjectController : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    enum class LanternHolderState : int32_t
    {
        Unknown = 0,
        Holder = 1,
        NOTHolder = 2,
    };

    // Completed with the controller's period walk; nothing to start, link or advance yet.
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    void PlayMode_Update() override {}

    /// The spline object it moves; null when none is set.
    SplineObject* splineObject() const { return _splineObject.Get(); }

    /// Regenerates the active period (the routing ahead of the object may have changed) and tells the
    /// listeners of `OnChangedFuturePath`. The regeneration itself comes with the period chain; the
    /// notification is raised now.
    void RecalculateCurrentPeriod();

    /// The node lies on the object's current spline at an offset greater than the object's.
    bool IsApproachingNode(const engine::SplineNode* node) const;

    /// Whether the spline object carries a lantern holder; looked up once, then the answer is kept.
    bool IsLanternHolder();
    /// The lantern holder on the spline object, kept once found (looked up again while none is kept).
    LanternHolder* GetLanternHolder();
    /// The character on the spline object, kept once found; null when it is not a character.
    Character* character();
    /// The character's identifier, or `Unknown` when the object is not a character.
    CharacterIdentifier characterIdentifier();

    template <class V>
    void Fields(V& v)
    {
        v("_splineObject", _splineObject);
        v("spawnMarker", spawnMarker);
    }

    /// Raised with the controller when its future path may have changed.
    engine::Event<StageTimeObjectController*> OnChangedFuturePath;

    /// Where the object starts.
    engine::Ref<SplineObject> spawnMarker;
    engine::Ref<SplineObject> _splineObject;
    engine::Ref<LanternHolder> lanternHolder;
    engine::Ref<Character> _character;
    LanternHolderState lanternHolderState = LanternHolderState::Unknown;
};

}  // namespace holms
