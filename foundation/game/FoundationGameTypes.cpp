/*
 * Enters the data asset classes of this folder in the type registry; each new one needs its own
 * line here.
 */
#include "foundation/game/FoundationGameTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/game/MeshData.h"

namespace holms
{
void RegisterFoundationGameTypes()
{
    REGISTER_DATA_ASSET(MeshData);
    REGISTER_DATA_ASSET(GlobalGameSettings);
}

}  // namespace holms
