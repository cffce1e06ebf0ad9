/*
 * Blends paint layers into base colours and fades an object's colours over time. MergeColors works
 * on plain arrays, while the fade reaches the mesh through VertexPaintObject::SetColors.
 * LerpColors only drives ColourLerp::Step once a frame, so a caller may also step a ColourLerp
 * itself.
 */
#include "rendering/vertexpaint/VertexPaintUtility.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "rendering/vertexpaint/VertexPaintObject.h"

namespace holms
{
namespace
{
engine::Color Target(const engine::Color& base, const engine::Color& layer, VertexPaintBlendMode mode)
{
    switch (mode)
    {
        case VertexPaintBlendMode::Opaque:
            return layer;
        case VertexPaintBlendMode::Additive:
            return base + layer;
        case VertexPaintBlendMode::Multiply:
            return base * layer;
        case VertexPaintBlendMode::Overlay:
            // The doubling makes a layer value of 0.5 neutral: 0.4 * 0.5 * 2 is 0.4 again.
            return base * layer * 2.0f;
    }
    // Reached only for a value outside the listed modes; the colours then stay, though the
    // coverage still grows.
    return base;
}
}  // namespace

void VertexPaintUtility::MergeColors(std::vector<engine::Color>& baseColors,
                                     std::vector<float>& baseTransparency,
                                     const std::vector<engine::Color>& layerColors,
                                     const std::vector<float>& layerTransparency,
                                     VertexPaintBlendMode blendMode, float opacity, bool maskR, bool maskG,
                                     bool maskB, bool maskA)
{
    // Coverage arrays of another length than the colours would be read or written past their end.
    const size_t count = baseColors.size();
    if (layerColors.size() != count || baseTransparency.size() != count || layerTransparency.size() != count)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        // With transparency 0.5 and opacity 0.5, t is 0.25: an opaque layer value of 1.0 moves a
        // base of 0.2 to 0.4.
        const float t = std::clamp(layerTransparency[i] * opacity, 0.0f, 1.0f);
        const engine::Color base = baseColors[i];
        const engine::Color blended = base + (Target(base, layerColors[i], blendMode) - base) * t;
        baseColors[i] = engine::Color(maskR ? blended.r : base.r, maskG ? blended.g : base.g,
                                      maskB ? blended.b : base.b, maskA ? blended.a : base.a);
        // Coverage grows by t even in channels the masks hold back.
        baseTransparency[i] = std::clamp(baseTransparency[i] + t, 0.0f, 1.0f);
    }
}

bool VertexPaintUtility::ColourLerp::Step()
{
    // The first step shows the start colours at elapsed 0. With a time of 1 and frames of 0.25,
    // the fifth step finishes.
    if (stepped)
        elapsed += engine::Time::GetDeltaTime();
    stepped = true;
    VertexPaintObject* target = object.Get();
    if (!target || elapsed >= time)
    {
        if (target)
            target->SetColors(end);
        done = true;
        return false;
    }
    // A time of 0 or less has already finished above, so this never divides by zero.
    const float t = elapsed / time;
    working.resize(start.size());
    // Where `end` is shorter than `start`, the surplus vertices keep their start colour.
    for (size_t i = 0; i < working.size(); ++i)
        working[i] = engine::Lerp(start[i], i < end.size() ? end[i] : start[i], t);
    target->SetColors(working);
    return true;
}

engine::Routine VertexPaintUtility::LerpColors(engine::Ref<VertexPaintObject> object,
                                               std::vector<engine::Color> start,
                                               std::vector<engine::Color> end, float time)
{
    // The arguments come by value and move into this local, so they live on in the coroutine
    // between frames.
    ColourLerp lerp;
    lerp.object = std::move(object);
    lerp.start = std::move(start);
    lerp.end = std::move(end);
    lerp.time = time;
    while (lerp.Step())
        co_await engine::NextFrame{};
}

}  // namespace holms
