/*
 * Fades a panel's canvas group in and out and keeps its input flags, animator bool and events in
 * step. In play mode Show and Hide go through StartFade, which runs the Fade routine or, on an
 * inactive object, goes straight to FinishFade; both ways end there with the final alpha, flags,
 * event and completion. `activeRoutine` holds the current fade, and a new request stops it first.
 * SnapShow and SnapHide skip the fade and serve Show and Hide outside play mode.
 */
#include "ui/panels/CanvasGroupShowHideAnimator.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/scene/AnimationUtils.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/options/AddOptionsDropdown.h"

namespace holms
{
void CanvasGroupShowHideAnimator::Show(Callback OnShown)
{
    Show(std::string(), std::move(OnShown));
}

void CanvasGroupShowHideAnimator::Show(const std::string& showContext, Callback OnShown)
{
    if (!engine::Application::IsPlaying())
    {
        SnapShow();
        if (OnShown || !OnDidShow.IsEmpty())
            engine::LogError("Will not call OnDidShow or OnShown in Edit M0de", this);
        return;
    }
    // Must come before StartFade: CanvasDisableHiddenCanvas reactivates the panel's object on this
    // event, and on an inactive object the fade would be skipped.
    OnPreWillShow.Raise();
    RelayoutAllTexts();
    lastOpenContext = showContext;
    StartFade(1.0f, true, std::move(OnShown));
    AnimationUtils::SafeSetBool(animator, boolShowing, true);
    OnWillShow.Raise();
}

void CanvasGroupShowHideAnimator::Hide(Callback OnHidden)
{
    if (!engine::Application::IsPlaying())
    {
        const bool heard = OnHidden || !OnWillHide.IsEmpty();
        SnapHide();
        if (heard)
            engine::LogError("Will not call OnWillHide or OnHidden in Edit M0de", this);
        return;
    }
    // Input goes off as a hide begins but comes on only when a show ends, so a panel fading in
    // from hidden takes no clicks.
    SetFlags(false);
    StartFade(0.0f, false, std::move(OnHidden));
    AnimationUtils::SafeSetBool(animator, boolShowing, false);
    OnWillHide.Raise();
}

void CanvasGroupShowHideAnimator::SnapShow()
{
    // A running fade is left alone: at its end it sets its own alpha and flags and completes.
    SetFlags(true);
    SetAlpha(1.0f);
    AnimationUtils::SafeSetBool(animator, boolShowing, true);
}

void CanvasGroupShowHideAnimator::SnapHide()
{
    OnWillHide.Raise();
    SetFlags(false);
    SetAlpha(0.0f);
    AnimationUtils::SafeSetBool(animator, boolShowing, false);
    // Raised last, because listeners such as CanvasDisableHiddenCanvas test the alpha and flags
    // set above.
    OnDidHide.Raise();
}

bool CanvasGroupShowHideAnimator::IsShowing() const
{
    const engine::CanvasGroup* group = canvas.Get();
    return group && group->interactable;
}

bool CanvasGroupShowHideAnimator::IsTransitioning() const
{
    return activeRoutine && activeRoutine.IsRunning();
}

bool CanvasGroupShowHideAnimator::IsHiddenAndUninteractable() const
{
    const engine::CanvasGroup* group = canvas.Get();
    const bool interactable = group && group->interactable;
    // The limit rounds to the smallest positive float, so an alpha of 0 passes and a greater one
    // does not. Without a canvas the alpha reads as 0, and the panel counts as hidden once no fade
    // runs.
    return !interactable && !IsTransitioning() && GetAlpha() < 1.4e-45f;
}

void CanvasGroupShowHideAnimator::RelayoutAllTexts()
{
    // Rebuilt on each call, so children added or removed since the last show are accounted for.
    childTexts.clear();
    if (engine::GameObject* object = GetGameObject())
    {
        const std::vector<LocalisedUIText*> found = object->GetComponentsInChildren<LocalisedUIText>(true);
        childTexts.assign(found.begin(), found.end());
    }
    for (LocalisedUIText* text : childTexts)
        text->UpdateText();
    childDropdowns.clear();
    if (engine::GameObject* object = GetGameObject())
    {
        const std::vector<AddOptionsDropdown*> found =
            object->GetComponentsInChildren<AddOptionsDropdown>(true);
        childDropdowns.assign(found.begin(), found.end());
    }
    for (AddOptionsDropdown* row : childDropdowns)
        row->PopulateDropdown();
}

void CanvasGroupShowHideAnimator::StopFade()
{
    if (IsTransitioning())
        StopRoutine(activeRoutine);
    activeRoutine = {};
}

void CanvasGroupShowHideAnimator::StartFade(float target, bool show, Callback completion)
{
    float duration = fadeDuration;
    // A fade that interrupts another gets half the time: with a `fadeDuration` of 0.4 it takes
    // 0.2. The interrupted fade raises no closing event and its completion is dropped.
    if (IsTransitioning())
    {
        StopFade();
        duration *= 0.5f;
    }
    const engine::GameObject* object = GetGameObject();
    if (!object || !object->GetActiveInHierarchy())
    {
        // No routine can run on an inactive panel: it reaches its end state at once.
        FinishFade(target, show, completion);
        return;
    }
    const engine::RoutineHandle handle =
        StartRoutine(Fade(target, show ? fadeIn : fadeOut, duration, show, std::move(completion)));
    // A fade that ended within its first step leaves no running fade behind.
    if (handle.IsRunning())
        activeRoutine = handle;
}

engine::Routine CanvasGroupShowHideAnimator::Fade(float target, engine::EasingType ease, float duration,
                                                  bool show, Callback completion)
{
    // The present alpha is the start, so reversing a fade half way gives no jump.
    const float start = GetAlpha();
    float timer = 0.0f;
    // With a duration of 0.25 and frames of 0.1, t is 0.4, 0.8 and then 1, and the fade finishes
    // one frame later. A duration of 0 skips the loop, and with it the division.
    while (timer < duration)
    {
        timer += engine::Time::GetDeltaTime();
        const float t = std::clamp(timer / duration, 0.0f, 1.0f);
        SetAlpha(engine::Ease(ease, start, target, t));
        co_await engine::NextFrame{};
    }
    // Cleared before FinishFade, so OnDidHide listeners that ask IsTransitioning find the fade
    // over. Clearing it afterwards would also lose the handle of a new fade started by a listener
    // or the completion.
    activeRoutine = {};
    FinishFade(target, show, completion);
}

void CanvasGroupShowHideAnimator::FinishFade(float target, bool show, const Callback& completion)
{
    SetAlpha(target);
    SetFlags(show);
    if (show)
        OnDidShow.Raise();
    else
        OnDidHide.Raise();
    if (completion)
        completion();
}

void CanvasGroupShowHideAnimator::SetFlags(bool value)
{
    if (engine::CanvasGroup* group = canvas.Get())
    {
        group->blocksRaycasts = value;
        group->interactable = value;
    }
}

void CanvasGroupShowHideAnimator::SetAlpha(float value)
{
    if (engine::CanvasGroup* group = canvas.Get())
        group->alpha = value;
}

float CanvasGroupShowHideAnimator::GetAlpha() const
{
    const engine::CanvasGroup* group = canvas.Get();
    return group ? group->alpha : 0.0f;
}

}  // namespace holms
