#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"
#include "flow/levels/Act.h"
#include "foundation/activation/ToggleRendererVisibility.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/lantern/SnapLanternToNewHolder.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"

namespace holms
{
class StageTimeObjectController;

/// The TV of one level: from its act on, it shows noise, the Perrin programme or the secret game by
/// where a controller stands (in range of the Perrin marker first, then the secret one), switching
/// each screen's zone, renderers and objects, the hose puzzle (Perrin only) and the lantern swapper
/// (secret game only).
class PerrinSwapper : public engine::Behaviour
{
public:
    enum class TVState : int32_t
    {
        NOISE = 0,
        PerrinMode = 1,
        SecretGameMode = 2,
        uninitialised = 3,
    };

    /// What belongs to one screen.
    struct StateData
    {
        /// The zone's activation, the renderers' (when asked) and every listed object follow `active`.
        void SetActive(bool active, bool setVisibility) const;

        template <class V>
        void Fields(V& v)
        {
            v("interactionZone", interactionZone);
            v("visibility", visibility);
            v("enabled", enabled);
        }

        engine::Ref<InteractionZone> interactionZone;
        engine::Ref<ToggleRendererVisibility> visibility;
        std::vector<engine::Ref<engine::GameObject>> enabled;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    TVState state() const { return _state; }
    /// A new state switches both screens, the hose puzzle and the lantern swapper.
    void SetState(TVState value);

    template <class V>
    void Fields(V& v)
    {
        v("activateInAct", activateInAct);
        v("glitchController", glitchController);
        v("perrinIsActive", perrinIsActive);
        v("secretIsActive", secretIsActive);
        v("onlySwapPerrinWhenCharacterPastMarker", onlySwapPerrinWhenCharacterPastMarker);
        v("characterToBePastMarker", characterToBePastMarker);
        v("lanternSwapper", lanternSwapper);
        v("hosePuzzle", hosePuzzle);
        v("perrin", perrin);
        v("secretPerrin", secretPerrin);
        v("_state", _state);
    }

    Act activateInAct = Act::Act2;
    engine::Ref<StageTimeObjectController> glitchController;
    engine::Ref<SplineMarker> perrinIsActive;
    engine::Ref<SplineMarker> secretIsActive;
    /// When set, the screens' renderers show only once `characterToBePastMarker` is past it.
    engine::Ref<SplineObject> onlySwapPerrinWhenCharacterPastMarker;
    engine::Ref<SplineObject> characterToBePastMarker;
    engine::Ref<SnapLanternToNewHolder> lanternSwapper;
    engine::Ref<engine::StateMachine> hosePuzzle;
    StateData perrin;
    StateData secretPerrin;
    /// -1: none yet.
    TVState _state = static_cast<TVState>(-1);

private:
    void OnActChanged(Act act);
    bool IsCharacterPastMarker() const;
    bool subscribed = false;
};

ENUM_NAMES(PerrinSwapper::TVState, NOISE, PerrinMode, SecretGameMode, uninitialised)

}  // namespace holms
