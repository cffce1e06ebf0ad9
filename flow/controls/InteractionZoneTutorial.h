#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "interaction/interactives/InteractionZone.h"

namespace holms
{
class InteractiveObject;
class InteractiveTutorialGUI;
class StageTimeObjectController;

/// Decides whether the interact tutorial prompt may show for one zone, and tells the prompts when its
/// object becomes usable or stops being usable (`OnBecameInteractive`). For light bridges and the end
/// beacon it also reports the lantern carrier coming near or leaving.
class InteractionZoneTutorial : public engine::Behaviour
{
public:
    /// When the prompt may show; single values, not bit sets. Any other value always allows it.
    enum class Flags : int32_t
    {
        None = 0,
        OnlyIfHoldingLantern = 1,
        OnlyIfNOTHoldingLantern = 2,
        LitLantern = 3,
        UnlitLantern = 4,
        TargetIsDeactivated = 10,
        TargetIsActive = 11,
        LitLanternTargetDeactivated = 30,
        LitLanternTargetActivated = 31,
        UnLitLanternTargetActivated = 35,
        UnLitLanternTargetDeactivated = 36,
        OnlyOnceEverForInteractionTarget = 100,
    };

    /// A carrier at more than this marker strength is near.
    static constexpr float kLanternNearStrength = 0.95f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Whether `flags` allows the prompt for the controller.
    bool CheckFlags(StageTimeObjectController* controller);
    /// The first lantern holder on the zone marker's spline, with its marker strength; none and 0 when
    /// there is none.
    StageTimeObjectController* GetNearLanternConroller(float& weight) const;

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("lanternIsNearBy", lanternIsNearBy);
        v("checkForLantern", checkForLantern);
        v("flags", flags);
        v("flagsTarget", flagsTarget);
    }

    /// Its own zone when unset.
    engine::Ref<InteractionZone> zone;
    bool lanternIsNearBy = false;
    bool checkForLantern = false;
    Flags flags = Flags::None;
    ActivatedSceneObject flagsTarget;

    /// Show (true) or hide the interact tutorial.
    static inline engine::Event<bool> OnBecameInteractive;
    /// The lantern carrier came near (true) or left.
    static inline engine::Event<StageTimeObjectController*, bool> OnLanternMovedNearby;

private:
    void OnTargetStateChanged(InteractiveObject* object, StageTimeObjectController* controller);
    void OnTargetUsed(InteractiveObject* object, StageTimeObjectController* controller);
    void OnNewTutorialGUI(InteractiveTutorialGUI* prompt);
    bool LanternIsLit() const;

    engine::Ref<InteractiveObject> subscribedTarget;
};

ENUM_NAMES(InteractionZoneTutorial::Flags, None, OnlyIfHoldingLantern, OnlyIfNOTHoldingLantern, LitLantern,
           UnlitLantern, TargetIsDeactivated, TargetIsActive, LitLanternTargetDeactivated,
           LitLanternTargetActivated, UnLitLanternTargetActivated, UnLitLanternTargetDeactivated,
           OnlyOnceEverForInteractionTarget)

}  // namespace holms
