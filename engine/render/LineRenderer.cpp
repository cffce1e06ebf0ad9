/*
 * Resizes a line's point list and guards access by index: a bad index is logged and changes no
 * point.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/log/Log.h"

namespace engine
{
void LineRenderer::SetPositionCount(int count)
{
    // A negative count becomes 0 before the cast, which would turn -1 into a huge size. Shrinking
    // drops points from the end.
    positions.resize(count > 0 ? static_cast<size_t>(count) : 0u, Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= GetPositionCount())
    {
        LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " is out of range", this);
        return Vector3(0.0f);
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= GetPositionCount())
    {
        LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of range", this);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

}  // namespace engine
