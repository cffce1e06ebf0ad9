#pragma once

#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedBehaviour.h"
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
class ApplyCameraDeltaSettings;
class SplineMarker;
class SplineObject;

/// Weighs a camera delta by how far a character (or any spline object) is into a stretch of spline.
class SplineCameraDeltas : public ActivatedBehaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("area", area);
        v("cameraDeltas", cameraDeltas);
        v("trackCharacter", trackCharacter);
        v("trackSplineObject", trackSplineObject);
        v("weightMultiplier", weightMultiplier);
    }

    engine::Ref<SplineMarker> area;
    engine::Ref<ApplyCameraDeltaSettings> cameraDeltas;
    CharacterIdentifier trackCharacter = CharacterIdentifier::Unknown;
    /// Filled from `trackCharacter` when not set.
    engine::Ref<SplineObject> trackSplineObject;
    float weightMultiplier = 1.0f;
};

}  // namespace holms
