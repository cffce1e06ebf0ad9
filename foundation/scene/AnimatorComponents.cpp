/*
 * Small components that drive an animator's parameters or follow its playback. They work
 * independently, except that `FixAnimatorReveal` replaces the animator through which an
 * `AnimatorSendTrigger` sends. The integer components go through the guarded helpers, while the
 * relay writes to its animator directly.
 */
#include "foundation/scene/AnimatorComponents.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/collections/ListAccess.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void AnimatorTreadmill::Start()
{
    _animator = GetGameObject()->GetComponent<engine::Animator>();
}

void AnimatorTreadmill::Update()
{
    engine::Animator* animator = _animator.Get();
    if (!animator)
        return;
    // The remainder makes the motion loop: normalised time 3.25 with `loopCount` 3 gives 0.25. The
    // position is computed afresh from it each frame, so no error builds up.
    const float t = std::fmod(animator->GetCurrentAnimatorStateInfo(animatorLayer).normalizedTime, loopCount);
    engine::Transform* transform = GetTransform();
    transform->SetPosition(transform->GetRotation() * engine::Vector3(0.0f, 0.0f, 1.0f) *
                           (t * distanceToLoopOver));
    timer += engine::Time::GetDeltaTime();
    // Looped time falls only when it wraps or the state restarts, and that begins a new timing.
    if (t < lastTime)
        timer = 0.0f;
    if (timer > maxTime)
        maxTime = timer;
    lastTime = t;
}

void AnimatorIntCycle::Start()
{
    Send();
}

void AnimatorIntCycle::index(int32_t value)
{
    _index = value;
    Send();
}

void AnimatorIntCycle::IncrementValue()
{
    // An empty list has nothing to step through.
    if (values.empty())
        return;
    // With 3 values, index 2 steps to 0, and -5 steps to -1, which `Send` still wraps into the
    // list.
    index((_index + 1) % static_cast<int32_t>(values.size()));
}

void AnimatorIntCycle::Send() const
{
    if (values.empty())
        return;
    AnimationUtils::SafeSetInteger(animator, intVariable, ListUtils::GetWrapped(values, _index));
}

void AnimatorSendTrigger::SendTrigger(std::string_view name) const
{
    if (engine::Animator* target = animator.Get())
        target->SetTrigger(engine::Animator::StringToHash(name));
}

void AnimatorSendTrigger::SetBoolean(std::string_view name, bool value) const
{
    if (engine::Animator* target = animator.Get())
        target->SetBool(engine::Animator::StringToHash(name), value);
}

void AnimatorSetInt::Update()
{
    if (value == _value)
        return;
    // The guard may drop this write; `_value` is updated either way, so each change is tried once.
    AnimationUtils::SafeSetInteger(animator, intValue, value);
    _value = value;
}

void FixAnimatorReveal::Start()
{
    AnimatorSendTrigger* relay = triggerToFix.Get();
    if (!relay)
        return;
    engine::Transform* parent = relay->GetTransform()->GetParent();
    if (!parent)
        return;
    // Overwrites whatever animator the relay held before.
    relay->animator = parent->GetGameObject()->GetComponent<engine::Animator>();
}

void ScaleAnimationKeys::Start()
{
    if (const engine::Animation* legacy = GetGameObject()->GetComponent<engine::Animation>())
        clip = legacy->GetClip();
}

}  // namespace holms
