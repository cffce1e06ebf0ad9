#include "characters/CharacterTypes.h"

#include "characters/CharacterData.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterTypes()
{
    REGISTER_DATA_ASSET(CharacterData);
}

}  // namespace holms
