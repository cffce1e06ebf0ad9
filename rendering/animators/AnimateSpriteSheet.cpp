/*
 * Turns a time into a cell of a sprite sheet and writes that cell's scale and offset to the
 * renderer's material properties. Start prepares the property block, and LateUpdate then derives a
 * frame number and hands it to SetFrame, which can also be called directly.
 */
#include "rendering/animators/AnimateSpriteSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
void AnimateSpriteSheet::Start()
{
    CheckGrid();
    if (!materialProps)
        materialProps.Reset(SceneObjectUtils::GetOrAddComponent<RendererMaterialProperties>(GetGameObject()));
    BuildBlockProperty();
}

void AnimateSpriteSheet::CheckGrid()
{
    for (auto [name, count] :
         {std::pair<const char*, int*>{"Columns", &Columns}, {"Rows", &Rows}, {"FrameCount", &FrameCount}})
    {
        if (*count < 1)
        {
            engine::LogError(
                engine::Format("{0}: {1} is {2}; a sprite sheet needs at least 1", GetName(), name, *count),
                this);
            *count = 1;
        }
    }
}

engine::Vector2 AnimateSpriteSheet::CellSize() const
{
    return engine::Vector2(textureRange.width / static_cast<float>(Columns),
                           textureRange.height / static_cast<float>(Rows));
}

engine::Vector4 AnimateSpriteSheet::WithSize(const engine::Vector4& vector, const engine::Vector2& size)
{
    return engine::Vector4(size.x, size.y, vector.z, vector.w);
}

void AnimateSpriteSheet::BuildBlockProperty()
{
    const engine::Vector2 size = CellSize();
    // The offset half stays zero until SetFrame fills it in.
    blockProp = MaterialBlockProperty(textureScaleProp, engine::Vector4(size.x, size.y, 0.0f, 0.0f));
    blockProp.ID();
    if (RendererMaterialProperties* props = materialProps.Get())
        props->Set(blockProp);
}

void AnimateSpriteSheet::LateUpdate()
{
    // At 12 frames per second, 1.3 seconds gives 15.6 and so frame 15.
    const int frame = engine::Mathf::FloorToInt(currentTime * static_cast<float>(framesPerSecond));
    currentFrame = frame;
    SetFrame(frame);
}

void AnimateSpriteSheet::SetFrame(int frameNumber)
{
    // The counts are public and may have changed since Start; a zero would break the divisions and
    // remainders below.
    CheckGrid();
    // With 25 frames and no loop, frame 0 shows cell 24, frame 24 shows cell 0, and later frames
    // stay there.
    const int cell =
        loop ? frameNumber % FrameCount : std::clamp(FrameCount - 1 - frameNumber, 0, FrameCount);
    const engine::Vector2 size = CellSize();
    if (!blockProp.IsValid())
        BuildBlockProperty();
    // In a 5 by 5 grid over the full texture, cell 7 is column 2 of row 1, giving the offset ((4 -
    // 2) × 0.2, 1 × 0.2) = (0.4, 0.2).
    blockProp.SetVector(engine::Vector4(
        size.x, size.y, static_cast<float>(Columns - 1 - cell % Columns) * size.x + textureRange.x,
        static_cast<float>(cell / Columns) * size.y + textureRange.y));
    if (RendererMaterialProperties* props = materialProps.Get())
        props->Set(blockProp);
}

}  // namespace holms
