/*
 * Collects one integer per slot, judges the entry when the last slot is filled and mirrors the
 * state to images, a caret and a state machine. InsertValueAndStepCaret writes at caretPos and
 * decides the result at once; Update later clears the finished entry through Reset. The drawing is
 * polled: ShowSymbols and PlaceCaret read code and caretPos each frame, so the entry methods never
 * touch the slot images.
 */
#include "ui/hud/UIImageCode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void UIImageCode::Awake()
{
    // InsertValueAndStepCaret bounds caretPos by the slot count but indexes code with it, so the
    // two lists must have equal length.
    if (code.size() != codes.size())
    {
        engine::LogErrorFormat(this,
                               "UIImageCode on {0} has {1} entered values for {2} slots; using one per slot",
                               GetGameObject()->GetName(), code.size(), codes.size());
        code.assign(codes.size(), 0);
    }
}

void UIImageCode::InsertValueAndStepCaret(int value)
{
    if (IsComplete())
        Reset();
    // Without slots IsComplete() is true from the start, so this check must come before the write
    // into the empty list.
    if (codes.empty())
        return;
    code[static_cast<size_t>(caretPos)] = value;
    ++caretPos;
    if (IsComplete())
    {
        // Vector equality compares length as well as values, so a solution whose length differs
        // from the slot count can never match.
        if (code == SUCCESS)
        {
            Send(SendSuccessEvent);
            EventExtensions::CallSafe(OnSuccessfulCode);
        }
        else
        {
            SetNegativeFeedback(true);
            Send(SendFailEvent);
            EventExtensions::CallSafe(OnFailedCode);
        }
    }
    timeSinceLastInput = 0.0f;
}

void UIImageCode::Reset()
{
    std::fill(code.begin(), code.end(), 0);
    caretPos = 0;
    SetNegativeFeedback(false);
    Send(SendResetEvent);
}

void UIImageCode::Update()
{
    const float dt = engine::Time::GetDeltaTime();
    timeSinceLastInput += dt;
    if (IsComplete() && timeSinceLastInput > timeToShowResult)
        Reset();
    ShowSymbols();

    engine::RectTransform* caretRect = caret.Get();
    if (!caretRect)
        return;
    PlaceCaret();
    const float period = caretOnOffTime.from + caretOnOffTime.to;
    timer += dt;
    if (period > 0.0f)
        timer = std::fmod(timer, period);
    // With 0.5 on and 0.5 off, a timer of 0.3 shows the caret and 0.7 hides it; a complete entry
    // hides it throughout.
    caretRect->GetGameObject()->SetActive(!IsComplete() && timer < caretOnOffTime.from);
}

void UIImageCode::ShowSymbols()
{
    if (codes.size() != code.size() || sprites.empty())
        return;
    const int last = static_cast<int>(sprites.size()) - 1;
    for (size_t i = 0; i < codes.size(); ++i)
    {
        if (engine::Image* slot = codes[i].Get())
            slot->SetSprite(sprites[static_cast<size_t>(std::clamp(code[i], 0, last))].Get());
    }
}

void UIImageCode::PlaceCaret()
{
    if (codes.empty())
        return;
    // After the last symbol caretPos equals the slot count, one past the end; the clamp keeps the
    // caret at the last slot.
    const int slotIndex = std::clamp(caretPos, 0, static_cast<int>(codes.size()) - 1);
    const engine::Image* slot = codes[static_cast<size_t>(slotIndex)].Get();
    const engine::RectTransform* slotRect = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
    if (!slotRect)
        return;
    caret.Get()->anchoredPosition.x = slotRect->anchoredPosition.x;
}

void UIImageCode::SetNegativeFeedback(bool shown)
{
    if (engine::Component* feedback = negativeFeedback.Get())
        feedback->GetGameObject()->SetActive(shown);
}

void UIImageCode::Send(const std::string& eventName)
{
    if (engine::StateMachine* fsm = targetFSM.Get())
        fsm->SendEvent(eventName);
}

}  // namespace holms
