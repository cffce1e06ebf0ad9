#pragma once

#include "engine/ui/StandaloneInputModule.h"

namespace holms
{
/// How the last UI submit happened: a pad or keyboard submit button, a mouse click or a touch.
enum class LastSubmitType : int32_t
{
    SUBMIT = 0,
    CLICK = 1,
    TAP = 2,
};

/// The UI input module of the mapped input: submits come from the primary player's `UISubmit` action
/// and cancels from `UICancel`, and every submit or click records how it happened, so that menus select
/// a control on their own only for pad and keyboard players.
class MappedStandaloneInputModule : public engine::StandaloneInputModule
{
public:
    static LastSubmitType lastSubmitType() { return _lastSubmitType; }
    static void lastSubmitType(LastSubmitType value) { _lastSubmitType = value; }

protected:
    bool IsSubmitPressed() const override;
    bool IsCancelPressed() const override;
    void OnSubmitting(engine::GameObject* target) override;
    void OnClicking(engine::GameObject* target, PointerKind kind) override;

private:
    static inline LastSubmitType _lastSubmitType = LastSubmitType::SUBMIT;
};

}  // namespace holms
