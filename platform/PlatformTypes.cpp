#include "platform/PlatformTypes.h"

#include "engine/content/TypeRegistry.h"
#include "platform/AndroidSafeArea.h"
#include "platform/PlatformSettings.h"
#include "platform/PlatformToggles.h"
#include "platform/ProjectNameGenerator.h"
#include "platform/fpsCounter.h"

namespace holms
{
void RegisterPlatformTypes()
{
    REGISTER_COMPONENT(PlatformSettings);
    REGISTER_COMPONENT(PlatformToggleSceneObjects);
    REGISTER_COMPONENT(EnableSceneObjectsOnPlatform);
    REGISTER_COMPONENT(DestroyInRelease);
    REGISTER_COMPONENT(URLLoader);
    REGISTER_COMPONENT(RenderBehindNotchSupport);
    REGISTER_COMPONENT(fpsCounter);
    REGISTER_DATA_ASSET(ProjectNameGenerator);
}

}  // namespace holms
