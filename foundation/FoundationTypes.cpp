#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/AnimatorComponents.h"
#include "foundation/CentralUpdateManager.h"
#include "foundation/CreateSceneObjectOnTransform.h"
#include "foundation/DeprecatedTransformMimic.h"
#include "foundation/EditorAnimationPreview.h"
#include "foundation/EditorOnlyComponents.h"
#include "foundation/GridifyChildTransforms.h"
#include "foundation/HashTagManager.h"
#include "foundation/LookAtTransform.h"
#include "foundation/LookAtTransformEvent.h"
#include "foundation/ModalBehaviourManager.h"
#include "foundation/NormaliseTransform.h"
#include "foundation/OnlyOneActiveChild.h"
#include "foundation/SurviveSceneLoads.h"
#include "foundation/ToggleChildren.h"
#include "foundation/ToggleRendererVisibility.h"
#include "foundation/ToggleSceneObjectsWhileEnabled.h"
#include "foundation/TransformComponents.h"

namespace holms
{
void RegisterFoundationTypes()
{
    REGISTER_COMPONENT(CentralUpdateManager);
    REGISTER_COMPONENT(ModalBehaviourManager);
    REGISTER_COMPONENT(HashTagManager);
    REGISTER_COMPONENT(HashTag);
    REGISTER_COMPONENT(HashTagLevelData);
    REGISTER_COMPONENT(HashTagCleaner);
    REGISTER_COMPONENT(OnlyOneActiveChild);
    REGISTER_COMPONENT(ToggleChildren);
    REGISTER_COMPONENT(ToggleSceneObjectsWhileEnabled);
    REGISTER_COMPONENT(SurviveSceneLoads);
    REGISTER_COMPONENT(CreateSceneObjectOnTransform);
    REGISTER_COMPONENT(LookAtTransform);
    REGISTER_COMPONENT(LookAtTransformEvent);
    REGISTER_COMPONENT(LookAtTransformListener);
    REGISTER_COMPONENT(NormaliseRotation);
    REGISTER_COMPONENT(NormaliseScale);
    REGISTER_COMPONENT(NormaliseTransform);
    REGISTER_COMPONENT(EnforceDefaultTransform);
    REGISTER_COMPONENT(FlipChild);
    REGISTER_COMPONENT(ScaleOverTimeCurve);
    REGISTER_COMPONENT(ProgressTranslate);
    REGISTER_COMPONENT(BakedMatchTransform);
    REGISTER_COMPONENT(EditModeMirrorTransform);
    REGISTER_COMPONENT(ToggleRendererVisibility);
    REGISTER_COMPONENT(DeprecatedTransformMimic);
    REGISTER_COMPONENT(GridifyChildTransforms);
    REGISTER_COMPONENT(AnimatorTreadmill);
    REGISTER_COMPONENT(AnimatorIntCycle);
    REGISTER_COMPONENT(AnimatorSendTrigger);
    REGISTER_COMPONENT(AnimatorSetInt);
    REGISTER_COMPONENT(FixAnimatorReveal);
    REGISTER_COMPONENT(EditorAnimationPreview);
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
    REGISTER_DATA_ASSET(GlobalEditorSettings);
    // The engine's colliders are stored in levels like any component; trigger volumes are made of them.
    engine::TypeRegistry::RegisterComponent<engine::BoxCollider>("BoxCollider");
    engine::TypeRegistry::RegisterComponent<engine::SphereCollider>("SphereCollider");
    engine::TypeRegistry::RegisterComponent<engine::CapsuleCollider>("CapsuleCollider");
    engine::TypeRegistry::RegisterComponent<engine::MeshCollider>("MeshCollider");
}

}  // namespace holms
