/*
 * Registers the global scene with LevelSequenceList when the component awakes.
 */
#include "flow/GlobalsSceneControl.h"

#include "flow/LevelSequenceList.h"

namespace holms
{
void GlobalsSceneControl::Awake()
{
    LevelSequenceList::RegisterGlobalScene();
}

}  // namespace holms
