#pragma once

#include <string>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
/// Shows one cell of a sprite-sheet grid by `currentTime`, which another component writes, through the
/// texture scale-and-offset property of its renderer. Cell 0 is the bottom-right cell and cells run
/// leftwards, then upwards; a sheet that does not loop runs its cells backwards from the last.
class AnimateSpriteSheet : public engine::Behaviour
{
public:
    /// Takes (or adds) the material properties of its object and writes the cell size.
    void Start() override;
    /// Shows frame floor(`currentTime` × `framesPerSecond`).
    void LateUpdate() override;

    void SetFrame(int frameNumber);
    /// The vector with x and y replaced by the size.
    static engine::Vector4 WithSize(const engine::Vector4& vector, const engine::Vector2& size);

    template <class V>
    void Fields(V& v)
    {
        v("materialIndex", materialIndex);
        v("Columns", Columns);
        v("Rows", Rows);
        v("FrameCount", FrameCount);
        v("textureRange", textureRange);
        v("framesPerSecond", framesPerSecond);
        v("currentTime", currentTime);
        v("materialProps", materialProps);
        v("textureScaleProp", textureScaleProp);
        v("loop", loop);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("Columns", Columns, 1, kMaxCells);
        bounds("Rows", Rows, 1, kMaxCells);
        bounds("FrameCount", FrameCount, 1, kMaxCells * kMaxCells);
    }
    static constexpr int kMaxCells = 1024;

    int materialIndex = 0;
    int Columns = 5;
    int Rows = 5;
    int FrameCount = 25;
    /// The part of the texture the grid covers.
    engine::Rect textureRange{0.0f, 0.0f, 1.0f, 1.0f};
    int framesPerSecond = 12;
    /// Seconds.
    float currentTime = 0.0f;
    int currentFrame = 0;
    engine::Ref<RendererMaterialProperties> materialProps;
    std::string textureScaleProp = "_MainTex_ST";
    MaterialBlockProperty blockProp;
    bool loop = true;

private:
    engine::Vector2 CellSize() const;
    void BuildBlockProperty();
    /// A grid of no cells cannot be shown: each count below 1 is reported and counted as 1.
    void CheckGrid();
};

}  // namespace holms
