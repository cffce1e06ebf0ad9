#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine
{
namespace
{
const int kResetHook = Engine::AddResetHook([] { StandaloneInputModule::onCancel.Clear(); });

GameObject* SelectedObject()
{
    EventSystem* system = EventSystem::current();
    return system ? system->GetCurrentSelectedGameObject() : nullptr;
}

void PressButtonOn(GameObject* target)
{
    if (Button* button = target->GetComponent<Button>())
        button->Press();
}
}  // namespace

void StandaloneInputModule::Process()
{
    (void)kResetHook;
    if (IsSubmitPressed())
        SendSubmit();
    if (IsCancelPressed())
        SendCancel();
}

bool StandaloneInputModule::SendSubmit()
{
    GameObject* target = SelectedObject();
    if (!target)
        return false;
    OnSubmitting(target);
    for (Selectable* selectable : target->GetComponents<Selectable>())
        selectable->OnSubmit();
    PressButtonOn(target);
    return true;
}

bool StandaloneInputModule::SendCancel()
{
    GameObject* target = SelectedObject();
    if (!target)
        return false;
    onCancel.Raise(target);
    return true;
}

bool StandaloneInputModule::DeliverClick(GameObject* target, PointerKind kind)
{
    if (!target)
        return false;
    OnClicking(target, kind);
    PressButtonOn(target);
    return true;
}

bool StandaloneInputModule::IsSubmitPressed() const
{
    return Input::GetButtonDown("Submit");
}

bool StandaloneInputModule::IsCancelPressed() const
{
    return Input::GetButtonDown("Cancel");
}

}  // namespace engine
