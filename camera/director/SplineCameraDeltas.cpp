/*
 * Turns a tracked object's strength within a spline marker into the weight of a camera delta. The
 * tracked object is looked up from the character until one is found, then kept; until object,
 * marker and delta all exist, the delta is left as it was.
 */
#include "camera/director/SplineCameraDeltas.h"

#include <cmath>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
constexpr float kOffWeight = 1e-5f;
}  // namespace

void SplineCameraDeltas::Update()
{
    if (!trackSplineObject.Get() && trackCharacter != CharacterIdentifier::Unknown)
    {
        if (const Character* character = Character::Get(trackCharacter))
            trackSplineObject = character->GetSplineObject();
    }
    const SplineObject* tracked = trackSplineObject.Get();
    const SplineMarker* marker = area.Get();
    ApplyCameraDeltaSettings* delta = cameraDeltas.Get();
    if (!tracked || !marker || !delta)
        return;
    const float strength = marker->GetStrengthOfObject(tracked) * weightMultiplier;
    // The absolute value keeps a negative multiplier working: strength 0.5 times -1 enables the
    // delta at weight -0.5.
    delta->SetEnabled(std::fabs(strength) > kOffWeight);
    delta->weight = strength;
}

}  // namespace holms
