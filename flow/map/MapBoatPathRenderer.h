#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/Gradient.h"
#include "flow/map/HolmReferenceObject.h"

namespace holms
{
class HolmReferenceObject;
class LineRendererSpline;
class SmoothSplineFollowOffset;
class SplineObject;

/// The map's drawn route around the boat, fading out beyond the unlocked memories, and the boat's
/// visual, which slides between the markers' boat offsets as the boat travels.
class MapBoatPathRenderer : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// `preGradient` squeezed into 0..midPoint and `postGradient` into midPoint..1, written into
    /// `colorGradient`.
    void StitchGradients(engine::Gradient& colorGradient, float midPoint) const;

    template <class V>
    void Fields(V& v)
    {
        v("pathRenderer", pathRenderer);
        v("boat", boat);
        v("maxOffset", maxOffset);
        v("minOffset", minOffset);
        v("boatAnimator", boatAnimator);
        v("boolIsTravelling", boolIsTravelling);
        v("floatHolmDistance", floatHolmDistance);
        v("visualBoatOffset", visualBoatOffset);
        v("maxDistance", maxDistance);
        v("preGradient", preGradient);
        v("postGradient", postGradient);
        v("splineStartingPoint", splineStartingPoint);
        v("comboGradient", comboGradient);
    }
    /// The drawn route reaches this far around the boat: its line is laid anew every frame.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("maxOffset", maxOffset, -HolmReferenceObject::kMaxRouteOffset,
               HolmReferenceObject::kMaxRouteOffset);
        bounds("minOffset", minOffset, -HolmReferenceObject::kMaxRouteOffset,
               HolmReferenceObject::kMaxRouteOffset);
        bounds("maxDistance", maxDistance, 0.0f, HolmReferenceObject::kMaxRouteOffset);
    }

    engine::Ref<LineRendererSpline> pathRenderer;
    engine::Ref<SplineObject> boat;
    float maxOffset = 1.0f;
    float minOffset = 1.0f;
    engine::Ref<engine::Animator> boatAnimator;
    int32_t boolIsTravelling = 0;
    int32_t floatHolmDistance = 0;
    engine::Ref<SmoothSplineFollowOffset> visualBoatOffset;
    float maxDistance = 10.0f;
    engine::Gradient preGradient{
        {{engine::Color::White(), 0.0f}, {engine::Color::White(), 0.6f}, {engine::Color::Green(), 1.0f}},
        {{0.0f, 0.0f}, {1.0f, 0.8f}, {0.0f, 0.9f}, {0.0f, 1.0f}}};
    engine::Gradient postGradient{
        {{engine::Color::Green(), 0.0f}, {engine::Color::White(), 0.4f}, {engine::Color::White(), 1.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.1f}, {1.0f, 0.2f}, {0.0f, 1.0f}}};
    engine::Ref<SplineObject> splineStartingPoint;
    /// Editor data.
    engine::Gradient comboGradient;
    engine::Ref<HolmReferenceObject> activeHolm;
    bool travelling = false;
    float previousOffset = 0.0f;

private:
    void OnSelected(HolmReferenceObject* prev, HolmReferenceObject* selected);
    void OnFlip(HolmReferenceObject*);
    void OnArrived(HolmReferenceObject*);
};

}  // namespace holms
