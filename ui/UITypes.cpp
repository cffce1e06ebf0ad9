#include "ui/UITypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StandaloneInputModule.h"

namespace holms
{
void RegisterUITypes()
{
    engine::TypeRegistry::RegisterComponent<engine::EventSystem>("EventSystem");
    engine::TypeRegistry::RegisterComponent<engine::StandaloneInputModule>("StandaloneInputModule");
    engine::TypeRegistry::RegisterComponent<engine::Selectable>("Selectable");
    engine::TypeRegistry::RegisterComponent<engine::Button>("Button");
}

}  // namespace holms
