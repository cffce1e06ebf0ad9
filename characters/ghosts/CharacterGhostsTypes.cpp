/*
 * Enters the fading, ghost and time-blocking components in the type registry; another component
 * that content should name needs its own line here.
 */
#include "characters/ghosts/CharacterGhostsTypes.h"

#include "characters/ghosts/CharacterFading.h"
#include "characters/ghosts/CharacterGhost.h"
#include "characters/ghosts/TimeBlockingGhosts.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterGhostsTypes()
{
    REGISTER_COMPONENT(CharacterFading);
    REGISTER_COMPONENT(CharacterGhost);
    REGISTER_COMPONENT(TimeBlockingGhosts);
}

}  // namespace holms
