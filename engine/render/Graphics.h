#pragma once

#include <cstddef>
#include <deque>

#include "engine/math/MathTypes.h"
#include "engine/render/MeshDrawRecord.h"

namespace engine
{
class Material;
class Mesh;

/// Immediate drawing of the render stand-in. Nothing is rasterised: each draw is recorded (see
/// `MeshDrawRecordList`), so tests and tools can see what was asked. A world reset clears the records
/// and the active pass.
class Graphics
{
public:
    /// Draws the mesh at once with the matrix and the pass last activated by `Material::SetPass` (a pass
    /// of -1 and no shader when none was).
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix);

    /// Called by `Material::SetPass`.
    static void SetActivePass(const Material& material, int pass);

    static const std::deque<MeshDrawRecord>& GetDrawRecords();
    /// Every draw since the last clear, including those no longer kept.
    static size_t GetDrawCount();
    static void ClearRecords();
};

}  // namespace engine
