/*
 * Sets the update mode of the referenced spline mesh as this behaviour is switched, doing nothing
 * when the reference yields no mesh.
 */
#include "splines/ToggleMeshUpdating.h"

namespace holms
{
void ToggleMeshUpdating::OnEnable()
{
    if (engine::SplineMesh* mesh = splineMesh.Get())
        mesh->updateMode = engine::SplineMeshUpdateMode::WhenSplineChanged;
}

void ToggleMeshUpdating::OnDisable()
{
    if (engine::SplineMesh* mesh = splineMesh.Get())
        mesh->updateMode = engine::SplineMeshUpdateMode::DontUpdate;
}

}  // namespace holms
