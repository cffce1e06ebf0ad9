#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "stagetime/characters/ICharacterAnimator.h"
#include "stagetime/objects/ILanternHolder.h"

namespace holms
{
class CharacterAnimator;
class StageTimeObjectController;

/// A player character or the jumper: names the actor, points at its animation data and at the
/// companion components of its rig. Odile and Cassor register themselves by identifier so that other
/// code can find them; the jumper never does (jumpers are found through their controllers).
class Character : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    static constexpr int CharacterIdentifierCount = 3;

    /// Takes the animator of its own object when none is set, then registers (all but the jumper; a
    /// later character with the same identifier replaces an earlier one).
    void Awake() override;
    /// Switches off its secondary-motion and IK components when those are switched off game-wide.
    void PlayMode_Initialise() override;
    void PlayMode_Link() override {}
    void PlayMode_Update() override {}
    /// Leaves the registry, but only when its slot still holds this character.
    void OnDestroy() override;

    /// The stage-time controller on its own object or a parent, found on first use and kept.
    StageTimeObjectController* controller();
    /// Carries the lantern: a lantern holder that has it.
    bool IsCarryingLantern() const;

    CharacterData* GetData() const { return data.Get(); }
    CharacterAnimator* GetCharacterAnimator() const;
    /// Null when none is set.
    SplineObject* GetSplineObject() const { return splineObject.Get(); }

    /// The registered character of that identifier, or null. While playing the slot is returned as it
    /// is; outside play an empty slot of Odile or Cassor is first refilled from the loaded scenes. The
    /// jumper's slot is always empty; `Unknown` has none.
    static Character* Get(CharacterIdentifier identifier);
    /// The first loaded character with that identifier, inactive ones included, or null.
    static Character* FindCharacterInScene(CharacterIdentifier identifier);

    static bool GetSecondaryMotionEnabled() { return SecondaryMotionEnabled; }
    /// Stores the flag and, while playing, switches every secondary-motion component under every
    /// character (inactive ones included).
    static void SetSecondaryMotionEnabled(bool value);
    static bool GetIKEnabled() { return IKEnabled; }
    /// The same for the full-body IK components.
    static void SetIKEnabled(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("identifier", identifier);
        v("data", data);
        v("characterAnimator", characterAnimator);
        v("splineObject", splineObject);
        v("lanternHolder", lanternHolder);
        v("lookAtController", lookAtController);
        v("primaryCameraTarget", primaryCameraTarget);
        v("lookAtTarget", lookAtTarget);
    }

    CharacterIdentifier identifier = CharacterIdentifier::Odile;
    engine::Ref<CharacterData> data;
    /// Typed by what the animator implements for stage time, so that reading the field needs no more.
    engine::Ref<ICharacterAnimator> characterAnimator;
    /// The actor's placement; its transform is the one that the animator turns.
    engine::Ref<SplineObject> splineObject;
    /// May be empty.
    engine::Ref<ILanternHolder> lanternHolder;
    /// The actor's look-at driver; may be empty.
    engine::Ref<CharacterLookAhead> lookAtController;
    /// For camera and look-at use; nothing here reads them.
    engine::Ref<CameraTargetWeight> primaryCameraTarget;
    engine::Ref<engine::Transform> lookAtTarget;
    engine::Ref<StageTimeObjectController> _controller;

    static inline bool SecondaryMotionEnabled = true;
    static inline bool IKEnabled = true;
    /// The registry, by identifier.
    static inline std::array<engine::Ref<Character>, CharacterIdentifierCount> characters{};

private:
    static void SwitchUnderCharacters(bool secondaryMotion, bool value);
};

}  // namespace holms
