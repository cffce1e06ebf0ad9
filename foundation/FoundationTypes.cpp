/*
 * Calls the registration function of each sub-folder in turn, so that a single call covers them
 * all. A new sub-folder's types are reached from here only once its own function joins the list.
 */
#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/activation/FoundationActivationTypes.h"
#include "foundation/behaviours/FoundationBehavioursTypes.h"
#include "foundation/editor/FoundationEditorTypes.h"
#include "foundation/game/FoundationGameTypes.h"
#include "foundation/scene/FoundationSceneTypes.h"
#include "foundation/time/FoundationTimeTypes.h"

namespace holms
{
void RegisterFoundationTypes()
{
    RegisterFoundationActivationTypes();
    RegisterFoundationBehavioursTypes();
    RegisterFoundationEditorTypes();
    RegisterFoundationGameTypes();
    RegisterFoundationSceneTypes();
    RegisterFoundationTimeTypes();
}

}  // namespace holms
