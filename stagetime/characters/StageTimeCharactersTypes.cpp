/*
 * Enters the data asset and the three components of the stage-time characters in the type
 * registry; assets and components go through different macros, so a new type needs the matching
 * one.
 */
#include "stagetime/characters/StageTimeCharactersTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RegisterStageTimeCharactersTypes()
{
    REGISTER_DATA_ASSET(CharacterData);
    REGISTER_COMPONENT(Character);
    REGISTER_COMPONENT(CharacterLookAhead);
    REGISTER_COMPONENT(CameraTargetWeight);
}

}  // namespace holms
