/*
 * Forwards the scene's waking to the level catalogue through a static call.
 */
#include "flow/scenes/GlobalsSceneControl.h"

#include "flow/levels/LevelSequenceList.h"

namespace holms
{
void GlobalsSceneControl::Awake()
{
    LevelSequenceList::RegisterGlobalScene();
}

}  // namespace holms
