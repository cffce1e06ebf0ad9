#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/ActManager.h"
#include "flow/BigOldListOfSceneRefrences.h"
#include "flow/DemoBuildData.h"
#include "flow/DisableInDemoMode.h"
#include "flow/GameStateManager.h"
#include "flow/GlobalGameSettings.h"
#include "flow/HolmData.h"
#include "flow/KeepAssetBundlesLoaded.h"
#include "flow/LevelSequenceList.h"
#include "flow/LoadResources.h"
#include "flow/MemorySequenceData.h"

namespace holms
{
void RegisterFlowTypes()
{
    REGISTER_COMPONENT(ActManager);
    REGISTER_COMPONENT(GameStateManager);
    REGISTER_DATA_ASSET(GlobalGameSettings);
    REGISTER_COMPONENT(DisableInDemoMode);
    REGISTER_COMPONENT(KeepAssetBundlesLoaded);
    REGISTER_COMPONENT(LoadResources);
    REGISTER_COMPONENT(BigOldListOfSceneRefrences);
    REGISTER_DATA_ASSET(HolmData);
    REGISTER_DATA_ASSET(MemorySequenceData);
    REGISTER_DATA_ASSET(LevelSequenceList);
    REGISTER_DATA_ASSET(DemoBuildData);
}

}  // namespace holms
