/*
 * Gates a target by act: the start-up check and the act event both lead to `Check`, which turns
 * the list lookup into an on or off state. The subscription lasts from `Start` to `OnDestroy`, not
 * just while the target is on.
 */
#include "flow/levels/EnableSceneObjectInAct.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "flow/levels/ActManager.h"

namespace holms
{
void EnableSceneObjectInAct::Awake()
{
    if (!target)
        target = GetGameObject();
}

void EnableSceneObjectInAct::Start()
{
    ActManager::OnActChanged.Add(this, &EnableSceneObjectInAct::OnActChanged);
    subscribed = true;
    if (engine::Application::IsPlaying())
        Check();
}

void EnableSceneObjectInAct::OnDestroy()
{
    if (subscribed)
        ActManager::OnActChanged.Remove(this, &EnableSceneObjectInAct::OnActChanged);
    subscribed = false;
}

void EnableSceneObjectInAct::Check()
{
    const bool on = IsInListedAct();
    engine::Object* object = target.Get();
    // An empty target fails both casts, so nothing happens.
    if (auto* sceneObject = dynamic_cast<engine::GameObject*>(object))
        sceneObject->SetActive(on);
    else if (auto* behaviour = dynamic_cast<engine::Behaviour*>(object))
        behaviour->SetEnabled(on);
}

bool EnableSceneObjectInAct::IsInListedAct() const
{
    const ActManager* acts = ActManager::instance();
    // Without an act manager this is false, so `Check` switches the target off.
    return acts &&
           std::find(actsEnabledIn.begin(), actsEnabledIn.end(), acts->currentAct()) != actsEnabledIn.end();
}

void EnableSceneObjectInAct::OnActChanged(Act)
{
    // A virtual call, so a subclass's condition also filters act changes.
    Check();
}

}  // namespace holms
