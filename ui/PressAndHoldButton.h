#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace holms
{
/// A control confirmed by holding: it fills while the pointer or the pad's submit button holds it,
/// reports the held time every frame, completes once each time the hold passes its duration, and
/// resets (or drains, with `fadeSpeedMultiplier`) when released.
class PressAndHoldButton : public engine::Selectable
{
public:
    /// The button and the seconds held.
    using ButtonHeldEvent = engine::Event<PressAndHoldButton*, float>;

    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDeselect() override;

    /// Input-blocked counts as not interactable when `disableInteractionWhenInputManagerBlocked`.
    bool IsInteractable() const override;
    /// A button still held when a screen changes stops holding until a fresh press.
    void ResetAndRequireDownPress();
    /// The player is scrubbing time.
    static bool HasAnyAxisInput();

    ButtonHeldEvent& onComplete() { return m_onComplete; }
    ButtonHeldEvent& onHeldDown() { return m_onHold; }
    float holdDuration() const { return m_holdDuration; }
    void holdDuration(float value) { m_holdDuration = value; }
    float fadeSpeedMultiplier() const { return m_fadeSpeedMultiplier; }
    void fadeSpeedMultiplier(float value) { m_fadeSpeedMultiplier = value; }

    template <class V>
    void Fields(V& v)
    {
        engine::Selectable::Fields(v);
        v("m_holdDuration", m_holdDuration);
        v("m_fadeSpeedMultiplier", m_fadeSpeedMultiplier);
        v("disableInteractionWhenInputManagerBlocked", disableInteractionWhenInputManagerBlocked);
        v("AnimationHoldDelay", AnimationHoldDelay);
        v("lockOnComplete", lockOnComplete);
        v("fakeInputDown", fakeInputDown);
        v("requiresInitialDownPress", requiresInitialDownPress);
    }

    /// Seconds.
    float m_holdDuration = 1.0f;
    /// 0: a released hold resets at once; above 0 it drains by that multiple of the frame time.
    float m_fadeSpeedMultiplier = 0.0f;
    ButtonHeldEvent m_onComplete;
    ButtonHeldEvent m_onHold;
    bool disableInteractionWhenInputManagerBlocked = false;
    float AnimationHoldDelay = 0.15f;
    bool lockOnComplete = false;
    bool fakeInputDown = false;
    bool requiresInitialDownPress = false;
    bool isPointerDown = false;
    bool isInputDown = false;
    float holdTime = 0.0f;

private:
    void EndHold();
};

}  // namespace holms
