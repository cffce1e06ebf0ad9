#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/MeshDrawRecord.h"

namespace engine
{
class Material;
class Mesh;
class Texture;

/// One image copy of the render stand-in: which textures and, when one was used, which material. The
/// pointers identify what was used; they are for comparison, not for reading.
struct BlitRecord
{
    const Texture* source = nullptr;
    const Texture* destination = nullptr;
    const Material* material = nullptr;
    std::string shaderName;
};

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

    /// Copies the source image into the destination, through the material when given (recorded).
    static void Blit(const Texture* source, const Texture* destination, const Material* material = nullptr);
    /// The most recent `MeshDrawRecordList::kMaxRecords` blits, oldest first.
    static const std::deque<BlitRecord>& GetBlitRecords();
    /// Every blit since the last clear, including those no longer kept.
    static size_t GetBlitCount();

    /// Whether the device runs image effects. True until a test says otherwise; back to true at
    /// `Engine::Reset`.
    static bool SupportsImageEffects();
    static void SetSupportsImageEffects(bool supported);
};

}  // namespace engine
