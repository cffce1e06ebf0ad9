/*
 * Writes an animator bool only on a change; the value is remembered even with no animator present,
 * so repeating it later sends nothing.
 */
#include "foundation/scene/AnimatorBoolParamater.h"

namespace holms
{
void AnimatorBoolParamater::SetValue(bool newValue)
{
    if (newValue == _value)
        return;
    _value = newValue;
    if (engine::Animator* target = animator.Get())
        target->SetBool(paramater, newValue);
}

}  // namespace holms
