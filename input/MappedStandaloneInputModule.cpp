/*
 * Answers the UI module's submit and cancel queries from `MappedInput` and keeps the way of the
 * last submit in one static value, which the latest submit or click overwrites.
 */
#include "input/MappedStandaloneInputModule.h"

#include "engine/core/Engine.h"
#include "input/MappedInput.h"

namespace holms
{
namespace
{
// The value is static and belongs to no single module, so the reset hook puts it back to SUBMIT.
const int kResetHook =
    engine::Engine::AddResetHook([] { MappedStandaloneInputModule::lastSubmitType(LastSubmitType::SUBMIT); });
}  // namespace

bool MappedStandaloneInputModule::IsSubmitPressed() const
{
    (void)kResetHook;
    return MappedInput::GetUISubmitDown();
}

bool MappedStandaloneInputModule::IsCancelPressed() const
{
    return MappedInput::GetUICancelDown();
}

void MappedStandaloneInputModule::OnSubmitting(engine::GameObject* /*target*/)
{
    _lastSubmitType = LastSubmitType::SUBMIT;
}

void MappedStandaloneInputModule::OnClicking(engine::GameObject* /*target*/, PointerKind kind)
{
    // Every pointer kind other than Touch is recorded as a click.
    _lastSubmitType = kind == PointerKind::Touch ? LastSubmitType::TAP : LastSubmitType::CLICK;
}

}  // namespace holms
