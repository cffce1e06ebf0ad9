#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// A puzzle's code-entry panel: the player enters one picture symbol per slot, a blinking caret marks
/// the next slot, and a complete entry is compared with `SUCCESS`. The result goes to `targetFSM` as a
/// named event and to `OnSuccessfulCode` / `OnFailedCode`; a complete entry stays `timeToShowResult`
/// seconds and then clears.
class UIImageCode : public engine::Behaviour
{
public:
    /// Brings `code` to the slots' length when the scene gave it another (logged).
    void Awake() override;
    void Update() override;

    /// Bound to the panel's symbol buttons in the scene. A complete entry is cleared first, so a new
    /// symbol starts a fresh entry at once.
    void InsertValueAndStepCaret(int value);
    /// Clears every entered value, hides the negative feedback and sends `SendResetEvent`.
    void Reset();

    bool IsComplete() const { return caretPos >= static_cast<int>(codes.size()); }

    template <class V>
    void Fields(V& v)
    {
        v("codes", codes);
        v("sprites", sprites);
        v("code", code);
        v("SUCCESS", SUCCESS);
        v("caret", caret);
        v("negativeFeedback", negativeFeedback);
        v("targetFSM", targetFSM);
        v("SendSuccessEvent", SendSuccessEvent);
        v("SendFailEvent", SendFailEvent);
        v("SendResetEvent", SendResetEvent);
        v("timeToShowResult", timeToShowResult);
        v("caretOnOffTime", caretOnOffTime);
    }

    /// A correct complete entry.
    static inline engine::Event<> OnSuccessfulCode;
    /// A wrong complete entry.
    static inline engine::Event<> OnFailedCode;

    /// The slots in entry order; their count is the code length.
    std::vector<engine::Ref<engine::Image>> codes;
    /// The symbols: an entered value v shows `sprites[v]`, clamped to the list.
    std::vector<engine::Ref<engine::Sprite>> sprites;
    /// The entered values, one per slot.
    std::vector<int32_t> code;
    /// The solution; its values belong with the level's clues.
    std::vector<int32_t> SUCCESS = std::vector<int32_t>(6, 0);
    engine::Ref<engine::RectTransform> caret;
    /// Its object shows while a wrong entry stands.
    engine::Ref<engine::Component> negativeFeedback;
    engine::Ref<engine::StateMachine> targetFSM;
    std::string SendSuccessEvent = "CodeSuccess";
    std::string SendFailEvent = "CodeFailed";
    std::string SendResetEvent = "CodeReset";
    /// Seconds a complete entry stays before it clears.
    float timeToShowResult = 2.0f;
    /// Seconds the caret is on (`from`) and off (`to`) in one blink.
    FloatRange caretOnOffTime{0.5f, 0.5f};

    /// The next slot to fill.
    int caretPos = 0;
    /// Blink phase in seconds, within on + off.
    float timer = 0.0f;
    float timeSinceLastInput = 0.0f;

private:
    void SetNegativeFeedback(bool shown);
    void Send(const std::string& eventName);
    void ShowSymbols();
    void PlaceCaret();
};

}  // namespace holms
