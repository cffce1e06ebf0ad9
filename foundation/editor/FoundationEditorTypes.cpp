/*
 * Hands the component and data-asset types of this folder to the type registry in one call; a new
 * type needs its own line in the function, under the macro that fits its base class.
 */
#include "foundation/editor/FoundationEditorTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/editor/EditorOnlyComponents.h"
#include "foundation/editor/HashTagManager.h"

namespace holms
{
void RegisterFoundationEditorTypes()
{
    REGISTER_COMPONENT(HashTagManager);
    REGISTER_COMPONENT(HashTag);
    REGISTER_COMPONENT(HashTagLevelData);
    REGISTER_COMPONENT(HashTagCleaner);
    // Editor-only data, so that levels holding it load.
    REGISTER_COMPONENT(DrawGizmoCube);
    REGISTER_COMPONENT(DrawGizmoMesh);
    REGISTER_COMPONENT(DrawGizmoPlane);
    REGISTER_COMPONENT(DrawGizmoShpere);
    REGISTER_COMPONENT(BlueprintNotes);
    REGISTER_COMPONENT(BlueprintNotesWithLinks);
    REGISTER_COMPONENT(BlueprintSpawner);
    REGISTER_COMPONENT(ToggleObjectIcon);
    REGISTER_COMPONENT(GeometryBrushSettings);
    REGISTER_COMPONENT(TestCompression);
    // Derives from SingletonDataAsset rather than Behaviour, hence the different macro.
    REGISTER_DATA_ASSET(GlobalEditorSettings);
}

}  // namespace holms
