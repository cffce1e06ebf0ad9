/*
 * Switches an input module on: the component is enabled first, then its object if inactive.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/core/GameObject.h"

namespace engine
{
void BaseInputModule::ActivateModule()
{
    SetEnabled(true);
    if (GameObject* object = GetGameObject(); object && !object->GetActiveSelf())
        object->SetActive(true);
}

}  // namespace engine
