#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "ui/hud/TutorialHiding.h"

namespace holms
{
class StageTimeObjectController;

/// An animated tutorial prompt (press, scrub forwards, scrub backwards, both ways) that tutorial zones
/// and scene state machines switch on and off. What shows is the product of three things: the prompt is
/// wanted (`IsShowing`), the game is not paused, and prompts are not hidden globally (`HideTutorials`).
class InteractiveTutorialGUI : public engine::Behaviour
{
public:
    enum class TutorialToShow : int32_t
    {
        NONE = 0,
        Interact = 1,
        MoveForwards = 2,
        MoveBackwards = 3,
        MoveBoth = 4,
    };

    void Start() override;
    void OnDestroy() override;

    void Show(TutorialToShow kind);
    void Hide();
    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool value);

    /// The global switch; it lives in `TutorialHiding`, where the options' cheats row sets it too.
    static bool HideTutorials() { return TutorialHiding::HideTutorials(); }
    /// Stores the switch and raises `OnTutorialHidingChanged`.
    static void SetHideTutorials(bool value) { TutorialHiding::SetHideTutorials(value); }

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolShowing", boolShowing);
        v("boolPress", boolPress);
        v("boolShowForwards", boolShowForwards);
        v("boolShowBackwards", boolShowBackwards);
    }

    engine::Ref<engine::Animator> animator;
    /// Animator parameter ids; 0 leaves the parameter alone.
    int32_t boolShowing = 0;
    int32_t boolPress = 0;
    int32_t boolShowForwards = 0;
    int32_t boolShowBackwards = 0;
    /// Wanted, whatever pause and the global switch say.
    bool _isShowing = false;

    /// Every started prompt.
    static inline std::vector<engine::Ref<InteractiveTutorialGUI>> instances;
    /// A prompt has started; tutorial zones and state-machine actions reach later prompts through it.
    static inline engine::Event<InteractiveTutorialGUI*> OnNewTutorialGUICreated;
    /// Raised when the global switch is set: the same event as `TutorialHiding::OnTutorialHidingChanged`.
    static inline engine::Event<>& OnTutorialHidingChanged = TutorialHiding::OnTutorialHidingChanged;

private:
    void WriteShowing();
    void OnZoneBecameInteractive(bool interactive);
    void OnLanternMovedNearby(StageTimeObjectController* controller, bool near);
    void OnGamePaused();
    void OnGameUnpaused();
};

ENUM_NAMES(InteractiveTutorialGUI::TutorialToShow, NONE, Interact, MoveForwards, MoveBackwards, MoveBoth)

}  // namespace holms
