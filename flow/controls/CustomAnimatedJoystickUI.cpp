/*
 * Binds one on-screen stick graphic to one finger and redraws it from that finger's tracker.
 * `UpdateJoystick` finds the tracker, feeds its horizontal value to materials and animator, places
 * body and handle, and derives the opacity from hold and stillness times. Claimed finger ids sit
 * in a list shared by all graphics, so a claim must be released before another graphic can take
 * that id. Apart from this, the save-data callback subscribes to the preferences that show or hide
 * the object.
 */
#include "flow/controls/CustomAnimatedJoystickUI.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/controls/MultiTouchInputRegion.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void CustomAnimatedJoystickUI::Start()
{
    joystickId = INVALID_JOYSTICK;
    started = true;
    Progression::AddCallbackWhenSaveDataIsReady(this, &CustomAnimatedJoystickUI::OnSaveDataReady);
    PrepareRing();
}

void CustomAnimatedJoystickUI::OnDestroy()
{
    if (!started)
        return;
    Progression::RemoveCallbackWhenSaveDataIsReady(this, &CustomAnimatedJoystickUI::OnSaveDataReady);
    // The data may have been replaced since; only the data still active can hold the subscription.
    if (preferencesWatched && Progression::IsDataLoaded() &&
        &Progression::activePlayerData() == preferencesWatched)
        preferencesWatched->gamePreferences.OnDataChanged.Remove(
            this, &CustomAnimatedJoystickUI::RefreshVisibility);
    ReleaseJoystick();
    started = false;
}

void CustomAnimatedJoystickUI::OnSaveDataReady(PlayerSaveData& data)
{
    // Comparing with the stored pointer keeps a repeated callback for the same data from
    // subscribing twice.
    if (preferencesWatched != &data)
    {
        data.gamePreferences.OnDataChanged.Add(this, &CustomAnimatedJoystickUI::RefreshVisibility);
        preferencesWatched = &data;
    }
    RefreshVisibility();
}

void CustomAnimatedJoystickUI::RefreshVisibility()
{
    if (!engine::Application::IsPlaying() || !Progression::IsDataLoaded())
        return;
    GetGameObject()->SetActive(Progression::activePlayerData().gamePreferences.TouchUIVisible());
}

void CustomAnimatedJoystickUI::PrepareRing()
{
    // A negative frame count is treated as 0 and leaves the ring empty. This runs on every update,
    // so the ring is refilled only when its length changes; otherwise the samples would be lost.
    const size_t length = static_cast<size_t>(std::max(numFramesToDetectStill, 0));
    if (lastNFrames.size() != length)
        lastNFrames.assign(length, 0.0f);
}

void CustomAnimatedJoystickUI::ReleaseJoystick()
{
    if (joystickId == INVALID_JOYSTICK)
        return;
    std::erase(watchingJoystickIDs, joystickId);
    joystickId = INVALID_JOYSTICK;
}

InputJoystickTracker* CustomAnimatedJoystickUI::FindTracker()
{
    MultiTouchInputRegion* region = multiTouchControl.Get();
    if (!region)
        return nullptr;
    // Following by index claims nothing, so `joystickId` is not set here and several graphics may
    // follow the same finger.
    if (useIndex)
        return region->GetJoystickAtIndex(joyStickIndex);
    if (joystickId == INVALID_JOYSTICK)
    {
        // The newest finger that no other graphic follows yet.
        const std::vector<InputJoystickTracker>& trackers = region->Joysticks();
        for (auto it = trackers.rbegin(); it != trackers.rend(); ++it)
        {
            if (std::find(watchingJoystickIDs.begin(), watchingJoystickIDs.end(), it->fingerID) !=
                watchingJoystickIDs.end())
                continue;
            joystickId = it->fingerID;
            watchingJoystickIDs.push_back(joystickId);
            break;
        }
        if (joystickId == INVALID_JOYSTICK)
            return nullptr;
    }
    // A null result leaves the claim in place; `UpdateJoystick` then releases it, so another
    // finger can be claimed from the next update on.
    return region->GetJoystick(joystickId);
}

void CustomAnimatedJoystickUI::UpdateJoystick()
{
    PrepareRing();
    const InputJoystickTracker* tracker = FindTracker();
    isTouchDown = tracker != nullptr;
    float value = 0.0f;
    if (tracker)
        value = tracker->GetValue().x;
    else if (!engine::Application::IsPlaying())
        value = editorTestValue;

    for (const engine::Ref<ChildRendererMaterialSettings>& entry : joystickBase)
    {
        if (ChildRendererMaterialSettings* material = entry.Get())
        {
            // Maps the stick's -1..1 to 0..1: -1 gives 0, the centre gives 0.5 and 1 gives 1.
            material->SetLerpValue(value * 0.5f + 0.5f);
            material->UpdateMaterial();
        }
    }
    AnimationUtils::SafeSetFloat(animator, animFloatSpeedValue, value);

    if (tracker)
    {
        touchDuration = tracker->holdDuration();
        if (engine::RectTransform* rect = body.Get())
            rect->anchoredPosition = tracker->downPosition;
        if (engine::RectTransform* rect = handle.Get())
        {
            const engine::Vector2 stick = tracker->GetValue();
            rect->anchoredPosition =
                engine::Vector2(tracker->radius.x * stick.x, tracker->radius.y * stick.y);
        }
    }
    else
    {
        touchDuration = 0.0f;
        ReleaseJoystick();
    }

    AnimationUtils::SafeSetFloat(animator, animFloatTouchDuration, touchDuration);
    AnimationUtils::SafeSetBool(animator, animBoolTouchDown, isTouchDown);

    ++lastFrameIndex;
    // Overwrites the oldest sample: with 4 slots, index 5 lands in slot 1. Updates without a
    // finger write 0, so after a long enough pause a new finger far from x 0 counts as moving
    // until its own samples fill the ring.
    if (!lastNFrames.empty())
        lastNFrames[static_cast<size_t>(lastFrameIndex) % lastNFrames.size()] =
            tracker ? tracker->currentPosition.x : 0.0f;

    float alpha = 0.0f;
    if (tracker)
    {
        const auto [low, high] = std::minmax_element(lastNFrames.begin(), lastNFrames.end());
        // An empty ring yields the end iterator, which must not be dereferenced, and counts as not
        // still. Samples 0.50, 0.52, 0.51 and 0.53 spread over 0.03, which is still at the default
        // sensitivity of 0.06.
        const bool still = low != lastNFrames.end() && *high - *low < stillnessSensitivity;
        stillnessTimer = still ? stillnessTimer + engine::Time::GetDeltaTime() : 0.0f;
        alpha = MathUtils::Apply(mathOp, durationCurve.Evaluate(touchDuration),
                                 timeSinceLastTouchCurve.Evaluate(stillnessTimer));
    }
    if (engine::CanvasGroup* group = canvasGroup.Get())
        group->alpha = alpha;

    // Runs last, once body and handle have their positions for this frame.
    for (const engine::Ref<MimicTransform>& entry : mimicsToUpdate)
    {
        if (MimicTransform* mimic = entry.Get())
            mimic->UpdateTransform();
    }
}

}  // namespace holms
