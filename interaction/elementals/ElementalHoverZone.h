#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// A box in which decorative light globs drift: its transform maps local offsets from -1 to 1 on each
/// axis onto the zone. Containment and random points use the unit sphere of that local space.
class ElementalHoverZone : public engine::Behaviour
{
public:
    /// The zone's world point for a local offset.
    engine::Vector3 MapUnitSquareToArea(const engine::Vector3& offset) const;
    /// A uniformly random point of the unit sphere, mapped onto the zone.
    engine::Vector3 GetRandomPointInside() const;
    /// The point lies strictly inside the zone's unit sphere.
    bool Contains(const engine::Vector3& point) const;

    template <class V>
    void Fields(V& v)
    {
        v("gizmoColour", gizmoColour);
        v("elementalScaleInArea", elementalScaleInArea);
        v("elementalSpeedMultiplier", elementalSpeedMultiplier);
    }

    /// Authoring only.
    engine::Color gizmoColour{0.0f, 1.0f, 1.0f, 0.25f};
    /// The scales a wandering glob takes inside the zone.
    FloatRange elementalScaleInArea{1.0f, 1.0f};
    float elementalSpeedMultiplier = 1.0f;
};

}  // namespace holms
