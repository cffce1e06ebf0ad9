/*
 * Listens to the input module's shared cancel event from Awake to OnDestroy and passes on those
 * sent to its own object, raising the event without an argument first.
 */
#include "ui/widgets/HandleUICancel.h"

#include "engine/ui/StandaloneInputModule.h"

namespace holms
{
void HandleUICancel::Awake()
{
    engine::StandaloneInputModule::onCancel.Add(this, &HandleUICancel::OnUICancel);
}

void HandleUICancel::OnDestroy()
{
    engine::StandaloneInputModule::onCancel.Remove(this, &HandleUICancel::OnUICancel);
}

void HandleUICancel::OnUICancel(engine::GameObject* target)
{
    if (target != GetGameObject())
        return;
    OnCancelPressed.Raise();
    OnCancelPressedWithEvent.Raise(target);
}

}  // namespace holms
