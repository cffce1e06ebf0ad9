/*
 * Supplies fog values at three levels: a mask passes mesh and strength through to its components,
 * a controller derives a level's strength once after Start, and a fogger recomputes a memory's fog
 * every frame from the boat. The three share no state.
 */
#include "flow/map/MapLevelFogMask.h"

#include "engine/core/Transform.h"
#include "flow/map/HolmRefUtils.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "foundation/behaviours/TaskRunner.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"

namespace holms
{
engine::Mesh* MapLevelFogMask::mesh() const
{
    const engine::MeshFilter* meshFilter = filter.Get();
    return meshFilter ? meshFilter->GetSharedMesh() : nullptr;
}

void MapLevelFogMask::mesh(engine::Mesh* value)
{
    if (engine::MeshFilter* meshFilter = filter.Get())
        meshFilter->SetSharedMesh(value);
}

// Without renderer properties this reads 0, the same as a strength of 0.
float MapLevelFogMask::fogStrength() const
{
    const RendererMaterialProperties* props = rendererProps.Get();
    return props ? props->lerpValue() : 0.0f;
}

void MapLevelFogMask::fogStrength(float value)
{
    if (RendererMaterialProperties* props = rendererProps.Get())
        props->SetLerpValue(value);
}

void MapLevelFogMaskController::Start()
{
    // One update later, when every marker has set its selectable from the save.
    engine::Ref<MapLevelFogMaskController> self(this);
    TaskRunner::CallbackThisFrame(
        this,
        [self]
        {
            // The reference is resolved only when the callback runs, and a null result ends it.
            MapLevelFogMaskController* controller = self.Get();
            if (!controller)
                return;
            const HolmReferenceObject* marker = controller->holm.Get();
            const SelectableInteractiveObject* selectable = HolmRefUtils::GetSelectable(marker);
            // The qualified call bypasses virtual dispatch, so it asks the engine's base
            // Selectable even if the derived class overrides the method.
            controller->fogStrength =
                selectable && selectable->engine::Selectable::IsInteractable() ? 1.0f : 0.0f;
        });
}

void MemoryFogger::Update()
{
    const SplineMarker* marker = zone.Get();
    const SplineObject* tracker = boatTracker.Get();
    // editorCompletion stands in when the zone or the tracker is missing.
    const float k = marker && tracker ? marker->GetStrengthOfObject(tracker) : editorCompletion;
    if (RendererMaterialProperties* renderer = fogRenderer.Get())
    {
        renderer->SetLerpValue(k);
        // With the default linear curve, a strength of 0.25 gives a quarter of the configured
        // scale.
        renderer->GetTransform()->SetLocalScale(scale * scaleCurve.Evaluate(k));
    }
}

}  // namespace holms
