/*
 * Forwards calls to an animator, clip or scene object after checking that they can be made. The
 * parameter functions share one guard and drop the call silently when it fails, so a write made
 * while the animator is disabled is not kept for later. The last three functions check only for
 * null and log which operation lacked which argument.
 */
#include "foundation/scene/AnimationUtils.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"

namespace holms::AnimationUtils
{
namespace
{
// Returns nothing, so a void caller can report and leave in a single `return` statement.
void ReportMissing(std::string_view operation, std::string_view argument)
{
    engine::LogErrorFormat("AnimationUtils.{0}: the {1} is missing", operation, argument);
}

// The parameter guard.
bool CanAccessParameter(const engine::Animator* animator, int32_t hash)
{
    // The null test has to stay first, as the two calls after it go through the pointer.
    return animator && animator->IsInitialized() && animator->IsActiveAndEnabled() && hash != 0;
}
}  // namespace

bool SafeGetBool(const engine::Animator* animator, int32_t hash)
{
    // False therefore means either that the parameter is false or that it could not be read;
    // callers cannot tell which.
    return CanAccessParameter(animator, hash) && animator->GetBool(hash);
}

void SafeSetBool(engine::Animator* animator, int32_t hash, bool value)
{
    if (CanAccessParameter(animator, hash))
        animator->SetBool(hash, value);
}

void SafeSetTrigger(engine::Animator* animator, int32_t hash)
{
    if (CanAccessParameter(animator, hash))
        animator->SetTrigger(hash);
}

void SafeClearTrigger(engine::Animator* animator, int32_t hash)
{
    if (CanAccessParameter(animator, hash))
        animator->ResetTrigger(hash);
}

void SafeSetInteger(engine::Animator* animator, int32_t hash, int32_t value)
{
    if (CanAccessParameter(animator, hash))
        animator->SetInteger(hash, value);
}

void SafeSetFloat(engine::Animator* animator, int32_t hash, float value)
{
    if (CanAccessParameter(animator, hash))
        animator->SetFloat(hash, value);
}

void SampleSafely(engine::AnimationClip* clip, engine::GameObject* target, float time)
{
    if (!clip)
        return ReportMissing("SampleSafely", "animation clip");
    if (!target)
        return ReportMissing("SampleSafely", "scene object");
    clip->SampleAnimation(target, time);
}

void UpdateSafely(engine::Animator* animator, float deltaSeconds)
{
    if (!animator)
        return ReportMissing("UpdateSafely", "animator");
    animator->Evaluate(deltaSeconds);
}

void RenameSafely(engine::GameObject* object, std::string name)
{
    if (!object)
        return ReportMissing("RenameSafely", "scene object");
    object->SetName(std::move(name));
}

}  // namespace holms::AnimationUtils
