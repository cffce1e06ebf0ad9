#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"

namespace holms::test
{
/// Hashes of the states of `PropController`.
inline const int32_t kSpin = engine::Animator::StringToHash("Spin");
inline const int32_t kOpen = engine::Animator::StringToHash("Open");
inline const int32_t kWave = engine::Animator::StringToHash("Wave");

/// Base layer: "Spin" (4 s, looping), "Open" (2 s, once); layer "Arms": "Wave" (1 s, looping).
/// A float parameter "AnimOffset".
inline std::shared_ptr<const engine::AnimatorController> PropController()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Prop";
    controller->parameters = {
        engine::AnimatorControllerParameter::Make("AnimOffset", engine::AnimatorParameterType::Float)};
    controller->layers = {{"Base Layer", {{"Spin", 4.0f, true}, {"Open", 2.0f, false}}},
                          {"Arms", {{"Wave", 1.0f, true}}}};
    return controller;
}

/// An object with a bound animator, in a world with a stage time manager.
inline engine::Animator* MakeAnimatedProp(const char* name)
{
    if (!engine::GameObject::Find("StageTime"))
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    engine::Animator* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetController(PropController());
    return animator;
}

inline float LayerTime(const engine::Animator& animator, int layer)
{
    return animator.GetCurrentAnimatorStateInfo(layer).normalizedTime;
}

}  // namespace holms::test
