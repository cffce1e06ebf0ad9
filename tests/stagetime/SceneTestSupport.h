#pragma once

// Scene helpers for stage-time tests: a state-machine action that records the events a machine took,
// and a main camera for the screen effects.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/render/Camera.h"

namespace stagetimetest
{
/// Writes its name into a list whenever its state is entered.
class RecordEntry : public engine::FsmStateAction
{
public:
    RecordEntry(std::string name, std::vector<std::string>* list) : name(std::move(name)), list(list) {}
    void OnEnter() override { list->push_back(name); }

    std::string name;
    std::vector<std::string>* list = nullptr;
};

/// A camera object tagged as the main camera.
inline engine::GameObject* MakeMainCamera(engine::Scene scene)
{
    engine::GameObject* camera = engine::GameObject::Create("Camera", scene);
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    return camera;
}

}  // namespace stagetimetest
