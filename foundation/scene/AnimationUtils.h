#pragma once

// AnimationUtils: animator parameter writes and reads that are harmless when the animator cannot take
// them, and three unguarded helpers.
//
// The parameter guard: the animator is present, initialised (bound to its controller), active and
// enabled (enabled on an object active in the hierarchy), and the parameter hash is not 0 (0 stands for
// a parameter that was never configured). When it fails, setters do nothing and `SafeGetBool` answers
// false; nothing is logged. Hashes are `engine::Animator::StringToHash` of the parameter names.

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace engine
{
class AnimationClip;
class GameObject;
}  // namespace engine

namespace holms::AnimationUtils
{
bool SafeGetBool(const engine::Animator* animator, int32_t hash);
void SafeSetBool(engine::Animator* animator, int32_t hash, bool value);
void SafeSetTrigger(engine::Animator* animator, int32_t hash);
void SafeClearTrigger(engine::Animator* animator, int32_t hash);
void SafeSetInteger(engine::Animator* animator, int32_t hash, int32_t value);
void SafeSetFloat(engine::Animator* animator, int32_t hash, float value);

// The same through a handle (a destroyed animator is missing).
inline bool SafeGetBool(const engine::Ref<engine::Animator>& animator, int32_t hash)
{
    return SafeGetBool(animator.Get(), hash);
}
inline void SafeSetBool(const engine::Ref<engine::Animator>& animator, int32_t hash, bool value)
{
    SafeSetBool(animator.Get(), hash, value);
}
inline void SafeSetTrigger(const engine::Ref<engine::Animator>& animator, int32_t hash)
{
    SafeSetTrigger(animator.Get(), hash);
}
inline void SafeClearTrigger(const engine::Ref<engine::Animator>& animator, int32_t hash)
{
    SafeClearTrigger(animator.Get(), hash);
}
inline void SafeSetInteger(const engine::Ref<engine::Animator>& animator, int32_t hash, int32_t value)
{
    SafeSetInteger(animator.Get(), hash, value);
}
inline void SafeSetFloat(const engine::Ref<engine::Animator>& animator, int32_t hash, float value)
{
    SafeSetFloat(animator.Get(), hash, value);
}

/// Poses `target` from `clip` at `time` seconds. No guard; a missing clip or target is logged as an
/// error and nothing happens.
void SampleSafely(engine::AnimationClip* clip, engine::GameObject* target, float time);
/// Advances the animator by `deltaSeconds` at once. No guard (a disabled animator is advanced too); a
/// missing animator is logged as an error.
void UpdateSafely(engine::Animator* animator, float deltaSeconds);
/// Sets the object's name. No guard; a missing object is logged as an error.
void RenameSafely(engine::GameObject* object, std::string name);

}  // namespace holms::AnimationUtils
