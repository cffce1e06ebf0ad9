/*
 * Enters the components and the one data asset of this directory in the type registry, so that
 * content files can name them.
 */
#include "platform/PlatformTypes.h"

#include "engine/content/TypeRegistry.h"
#include "platform/AndroidSafeArea.h"
#include "platform/ConsoleStoreShells.h"
#include "platform/IPhoneXMasking.h"
#include "platform/PlatformToggles.h"
#include "platform/ProjectNameGenerator.h"
#include "platform/QuillXBoxLiveManager.h"
#include "platform/ResolutionManager.h"
#include "platform/fpsCounter.h"

namespace holms
{
// A type that content should name needs its own line here: including its header does not register
// it. One header can supply several, as PlatformToggles.h does with four components.
void RegisterPlatformTypes()
{
    REGISTER_COMPONENT(QuillXBoxLiveManager);
    REGISTER_COMPONENT(QuillXboxOneManager);
    REGISTER_COMPONENT(XGamingManager);
    REGISTER_COMPONENT(XboxLiveExample);
    REGISTER_COMPONENT(QuillSteamworksInit);
    REGISTER_COMPONENT(KartridgeInit);
    REGISTER_COMPONENT(iOSReviewRequest);
    REGISTER_COMPONENT(PS4PauseTimeOnSystemUI);
    REGISTER_COMPONENT(ChromaManager);
    REGISTER_COMPONENT(IPhoneXMasking);
    REGISTER_COMPONENT(PlatformToggleSceneObjects);
    REGISTER_COMPONENT(EnableSceneObjectsOnPlatform);
    REGISTER_COMPONENT(DestroyInRelease);
    REGISTER_COMPONENT(URLLoader);
    REGISTER_COMPONENT(RenderBehindNotchSupport);
    REGISTER_COMPONENT(fpsCounter);
    // Registered through the data asset macro because it derives from `SingletonDataAsset` and is
    // no behaviour attached to an object.
    REGISTER_DATA_ASSET(ProjectNameGenerator);
    REGISTER_COMPONENT(ResolutionManager);
}

}  // namespace holms
