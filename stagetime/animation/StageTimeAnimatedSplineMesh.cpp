/*
 * Takes over the rebuilding of a spline mesh from the mesh itself. OnEnable turns its own updates
 * off, Start schedules the first rebuilds, and LateUpdate compares the driver's normalised time
 * with previousTime to decide on further ones.
 */
#include "stagetime/animation/StageTimeAnimatedSplineMesh.h"

#include "engine/core/Application.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/behaviours/TaskUtils.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
void StageTimeAnimatedSplineMesh::OnEnable()
{
    if (engine::SplineMesh* mesh = splineMesh.Get())
        mesh->updateMode = engine::SplineMeshUpdateMode::DontUpdate;
}

void StageTimeAnimatedSplineMesh::Start()
{
    if (engine::Application::IsPlaying())
    {
        engine::Ref<engine::SplineMesh> mesh = splineMesh;
        // The callback captures the reference, not a raw pointer, so a mesh destroyed in the
        // meantime is skipped.
        TaskRunner::CallbackThisFrame(this,
                                      [mesh]
                                      {
                                          if (engine::SplineMesh* live = mesh.Get())
                                              live->UpdateMesh();
                                      });
    }
    TaskUtils::DoAfterDelay(this, 0.05f, [this] { UpdateMesh(); });
}

void StageTimeAnimatedSplineMesh::LateUpdate()
{
    const SimpleStageTimeAnimator* driver = animator.Get();
    if (driver && !MathUtils::Almost(previousTime, driver->normalisedTime, 1e-5f))
        UpdateMesh();
}

void StageTimeAnimatedSplineMesh::UpdateMesh()
{
    // The order matters: mimics move first, then the spline is recomputed, then the mesh is built
    // from it. Any other order would build from old positions.
    for (const engine::Ref<MimicTransform>& mimic : mimics)
    {
        if (MimicTransform* live = mimic.Get())
            live->UpdateTransform();
    }
    // Recorded before the mesh check, so a missing mesh doesn't trigger this work again every
    // frame.
    if (const SimpleStageTimeAnimator* driver = animator.Get())
        previousTime = driver->normalisedTime;
    engine::SplineMesh* mesh = splineMesh.Get();
    if (!mesh)
        return;
    if (engine::Spline* spline = mesh->spline.Get())
        spline->Recompute();
    mesh->UpdateMesh();
}

}  // namespace holms
