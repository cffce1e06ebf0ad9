#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"

namespace holms
{
class AddOptionsDropdown;
class LocalisedUIText;

/// A menu panel: fades its UI group in and out and accepts input only while fully shown.
///
/// A show raises `OnPreWillShow`, relays the panel's texts out, starts the fade-in and raises
/// `OnWillShow`; the fade's end makes the group interactable and raises `OnDidShow`, then the callback.
/// A hide makes the group uninteractable at once, starts the fade-out and raises `OnWillHide`; its end
/// raises `OnDidHide`, then the callback. A fade's first step runs inside the call, so a fade of no
/// duration ends before `OnWillShow` / `OnWillHide`. Starting a fade while one runs stops the old one
/// (which then never completes) and gives the new one half the duration.
class CanvasGroupShowHideAnimator : public engine::Behaviour
{
public:
    using Callback = std::function<void()>;

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas);
        v("fadeIn", fadeIn);
        v("fadeOut", fadeOut);
        v("fadeDuration", fadeDuration);
        v("animator", animator);
        v("boolShowing", boolShowing);
    }

    void Show(Callback OnShown = {});
    /// The context (empty for none) is kept for `GetContext`.
    void Show(const std::string& showContext, Callback OnShown);
    void Hide(Callback OnHidden = {});
    /// Shown or hidden at once, without events for a show. A running fade is not stopped: it goes on and
    /// ends with its own alpha, flags and completion.
    void SnapShow();
    void SnapHide();

    /// The group is interactable: from the end of a show until a hide begins.
    bool IsShowing() const;
    bool IsTransitioning() const;
    /// Not interactable, not fading and fully transparent.
    bool IsHiddenAndUninteractable() const;
    const std::string& GetContext() const { return lastOpenContext; }

    /// Rewrites every localised text below the panel, then rebuilds the entries of every options
    /// dropdown row below it, inactive ones included.
    void RelayoutAllTexts();

    engine::Event<> OnPreWillShow;
    engine::Event<> OnWillShow;
    engine::Event<> OnDidShow;
    engine::Event<> OnWillHide;
    engine::Event<> OnDidHide;

    engine::Ref<engine::CanvasGroup> canvas;
    engine::EasingType fadeIn = engine::EasingType::easeInQuad;
    engine::EasingType fadeOut = engine::EasingType::easeOutQuad;
    float fadeDuration = 0.33f;
    engine::Ref<engine::Animator> animator;
    int32_t boolShowing = 0;

private:
    void StartFade(float target, bool show, Callback completion);
    engine::Routine Fade(float target, engine::EasingType ease, float duration, bool show,
                         Callback completion);
    void FinishFade(float target, bool show, const Callback& completion);
    void SetFlags(bool value);
    void SetAlpha(float value);
    float GetAlpha() const;
    void StopFade();

    engine::RoutineHandle activeRoutine;
    std::string lastOpenContext;
    std::vector<LocalisedUIText*> childTexts;
    std::vector<AddOptionsDropdown*> childDropdowns;
};

}  // namespace holms
