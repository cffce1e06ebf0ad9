#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace holms
{
/// A button confirmed by holding it: it fills while the pointer or the pad's submit button holds it,
/// reports the held seconds every frame (`onHeldDown`), completes once each time the hold passes its
/// duration (`onComplete`), and on release resets at once or, with a fade speed, drains back.
class PressAndHoldButton : public engine::Selectable,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler
{
public:
    /// The button and the seconds held.
    using ButtonHeldEvent = engine::Event<PressAndHoldButton*, float>;

    void Update() override;
    // The selectable's own pointer hooks stay callable beside the handlers' (they are not these).
    using engine::Selectable::OnPointerDown;
    using engine::Selectable::OnPointerUp;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    /// False while `disableInteractionWhenInputManagerBlocked` is set and input is blocked; otherwise
    /// the control's own switch.
    bool IsInteractable() const override;
    /// The time axis is being scrubbed (above 0.2 for more than 0.05 s).
    static bool HasAnyAxisInput();
    /// A button still held when its screen changes stops holding and waits for a fresh press.
    void ResetAndRequireDownPress();

    ButtonHeldEvent& onComplete() { return m_onComplete; }
    ButtonHeldEvent& onHeldDown() { return m_onHold; }
    float holdDuration() const { return m_holdDuration; }
    void holdDuration(float value) { m_holdDuration = value; }
    float fadeSpeedMultiplier() const { return m_fadeSpeedMultiplier; }
    void fadeSpeedMultiplier(float value) { m_fadeSpeedMultiplier = value; }
    float heldTime() const { return holdTime; }

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("m_holdDuration", m_holdDuration);
        v("m_fadeSpeedMultiplier", m_fadeSpeedMultiplier);
        v("buttonAnimator", buttonAnimator);
        v("animBoolPressed", animBoolPressed);
        v("animFloatHoldDurationNormalised", animFloatHoldDurationNormalised);
        v("disableInteractionWhenInputManagerBlocked", disableInteractionWhenInputManagerBlocked);
        v("AnimationHoldDelay", AnimationHoldDelay);
        v("lockOnComplete", lockOnComplete);
        v("fakeInputDown", fakeInputDown);
        v("requiresInitialDownPress", requiresInitialDownPress);
    }

    /// Seconds to hold.
    float m_holdDuration = 1.0f;
    /// 0: a released hold resets at once; above 0 the held time drains by this multiple of the frame
    /// time.
    float m_fadeSpeedMultiplier = 0.0f;
    engine::Ref<engine::Animator> buttonAnimator;
    int32_t animBoolPressed = 0;
    int32_t animFloatHoldDurationNormalised = 0;
    ButtonHeldEvent m_onComplete;
    ButtonHeldEvent m_onHold;
    bool disableInteractionWhenInputManagerBlocked = false;
    /// Seconds of holding before the animator's progress starts.
    float AnimationHoldDelay = 0.15f;
    /// Switches the button's object off when the hold completes.
    bool lockOnComplete = false;
    /// Counts as held while interactable, for scripted use.
    bool fakeInputDown = false;
    /// A hold must begin with a fresh press.
    bool requiresInitialDownPress = false;
    bool isPointerDown = false;
    bool isInputDown = false;
    float holdTime = 0.0f;

private:
    void EndHold();
};

}  // namespace holms
