#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace holms
{
class HolmReferenceObject;

/// A caret that glides to the selected map marker.
class MapHolmSelectionCaret : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("lerpTime", lerpTime);
        v("lerpMaxSpeed", lerpMaxSpeed);
        v("offset", offset);
        v("velocity", velocity);
        v("targetPosition", targetPosition);
        v("editorDebugSelectionIndex", editorDebugSelectionIndex);
    }

    float lerpTime = 1.0f;
    float lerpMaxSpeed = 200.0f;
    /// Added to the marker's position.
    engine::Vector3 offset{0.0f};
    engine::Vector3 velocity{0.0f};
    engine::Vector3 targetPosition{0.0f};
    /// Editing preview only.
    int32_t editorDebugSelectionIndex = 1;

private:
    void OnSelected(HolmReferenceObject* holm);
    bool hasTarget = false;
};

}  // namespace holms
