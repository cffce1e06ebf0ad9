/*
 * Holds the blueprint lists, the defaults beside them and the enums that select from the lists. An
 * enumerator's number is used directly as a position, so the entries of a list must stand in the
 * order of its enum. `Fields` hands the members to a visitor under fixed names.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "characters/animation/LocomotionTransition.h"
#include "engine/content/Blueprint.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/behaviours/SingletonEditorDataAsset.h"

namespace holms
{
/// The level editor's palette of blueprints: generic objects, characters, interactive elements and
/// triggers, with the defaults new interactions and ladders start from. Editor data: the game never
/// loads it.
class GameBlueprintsManager : public SingletonEditorDataAsset<GameBlueprintsManager>
{
public:
    // Positions in `interactables`. A kind inserted in the middle would shift the blueprints of
    // those after it, so a new one belongs at the end, with its entry in the list. A list that is
    // too short gives its last entry: with ten entries, `LightBridge` (10) gets the one at 9, that
    // of `Chime_LightAndDark`.
    enum class InteractiveElements : int32_t
    {
        LightFlower = 0,
        DarkFlower = 1,
        LightFlowerAlwaysON = 2,
        DarkFlowerAlwaysON = 3,
        Beacon = 4,
        SafeContainer = 5,
        Ignitable = 6,
        Chime_Light = 7,
        Chime_Dark = 8,
        Chime_LightAndDark = 9,
        LightBridge = 10,
        GlitchTimePanel = 11,
    };
    // Positions in `triggers`, counted from 0 independently of the other enums.
    enum class TriggerObjects : int32_t
    {
        LightPhobicBlock = 0,
        LightPhobicBridge = 1,
        LightPhobicBranch = 2,
    };
    // Names no kinds, but any `int32_t` cast to this type is a valid value and selects from
    // `genericBlueprints`.
    enum class GenericObjects : int32_t
    {
    };

    /// The blueprint at the kind's index, clamped into its list; none for an empty list.
    engine::Blueprint* GetBlueprint(InteractiveElements kind) const;
    engine::Blueprint* GetBlueprint(TriggerObjects kind) const;
    // Characters are chosen by plain number. The scoped enums do not convert to integers
    // implicitly, so a kind cannot end up in this overload by mistake.
    engine::Blueprint* GetBlueprint(int32_t characterIndex) const;
    engine::Blueprint* GetBlueprint(GenericObjects kind) const;

    // The strings are what the visitor sees, so they stay the same when only a member is renamed.
    template <class V>
    void Fields(V& v)
    {
        v("genericBlueprints", genericBlueprints);
        v("characters", characters);
        v("interactables", interactables);
        v("triggers", triggers);
        v("defaultInteractionCurve", defaultInteractionCurve);
        v("interactionAreaSize", interactionAreaSize);
        v("defaultLadderTransitionInSettings", defaultLadderTransitionInSettings);
        v("defaultLadderTransitionOutSettings", defaultLadderTransitionOutSettings);
        v("pauseCameraMasterBlueprint", pauseCameraMasterBlueprint);
    }

    std::vector<engine::Ref<engine::Blueprint>> genericBlueprints;
    std::vector<engine::Ref<engine::Blueprint>> characters;
    std::vector<engine::Ref<engine::Blueprint>> interactables;
    std::vector<engine::Ref<engine::Blueprint>> triggers;
    engine::AnimationCurve defaultInteractionCurve = DefaultInteractionCurve();
    float interactionAreaSize = 1.0f;
    engine::Ref<LocomotionTransition> defaultLadderTransitionInSettings;
    engine::Ref<LocomotionTransition> defaultLadderTransitionOutSettings;
    engine::Ref<engine::Blueprint> pauseCameraMasterBlueprint;

    /// Full strength within a quarter either side, 0.8 just outside, nothing at ±1.
    static engine::AnimationCurve DefaultInteractionCurve();
};

// The enumerators are repeated by hand, so a new kind must be added here as well as in its enum.
ENUM_NAMES(GameBlueprintsManager::InteractiveElements, LightFlower, DarkFlower, LightFlowerAlwaysON,
           DarkFlowerAlwaysON, Beacon, SafeContainer, Ignitable, Chime_Light, Chime_Dark, Chime_LightAndDark,
           LightBridge, GlitchTimePanel)
ENUM_NAMES(GameBlueprintsManager::TriggerObjects, LightPhobicBlock, LightPhobicBridge, LightPhobicBranch)

}  // namespace holms
