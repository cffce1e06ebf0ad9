/*
 * Searches for lights once a frame, tests the volumes against the result and passes the answer to
 * the unlocked vines and to `OnVinesUpdated`. The shared state is `nearestLights`: a search
 * refills it and the volume test just reads it. A call to one of the public searches therefore
 * also changes what `VinesAreActive` answers from, until the next update searches again.
 */
#include "interaction/lightphobic/LightPhobicVisualControl.h"

#include "engine/math/VectorMath.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lightphobic/LightPhobicInvisibleLight.h"
#include "interaction/lightphobic/LightPhobicVines.h"

namespace holms
{
void LightPhobicVisualControl::Update()
{
    // Must run before the volume test, which reads the refilled list.
    GetNearestXLightsUnderDistSq(maxFlowersToWatch, maxRadiusCheck_Sq);
    const bool active = !AnyLightInVolume();
    for (const engine::Ref<LightPhobicVines>& entry : vines)
    {
        LightPhobicVines* vine = entry.Get();
        // A locked vine keeps its last light state.
        if (vine && !vine->isLocked)
            vine->UpdateLightPositions(nearestLights, radius, !active);
    }
    // Called whether or not vines are locked, so blocking follows the lights and not the lock.
    OnVinesUpdated(active);
}

bool LightPhobicVisualControl::VinesAreActive() const
{
    // The lights of the last search outlive disabling, hence the separate check.
    return IsActiveAndEnabled() && !AnyLightInVolume();
}

const NearestPositionList& LightPhobicVisualControl::GetNearestXLightsUnderDistSq(int count,
                                                                                  float maxDistanceSq)
{
    return SearchLights(count, &maxDistanceSq);
}

const NearestPositionList& LightPhobicVisualControl::GetNearestXLights(int count)
{
    return SearchLights(count, nullptr);
}

const NearestPositionList& LightPhobicVisualControl::SearchLights(int count, const float* maxDistanceSq)
{
    nearestLights.Reset(GetTransform()->GetPosition(), count);
    auto offer = [this, maxDistanceSq](const engine::Vector3& position)
    {
        if (maxDistanceSq)
            nearestLights.AddRestricted(position, *maxDistanceSq);
        else
            nearestLights.Add(position);
    };
    const LanternController* controller = LanternController::instance();
    // Lantern, flowers and markers compete for the same places by distance to the control, not to
    // the volumes. With a count of 2 and flowers at 1 m and 2 m, a lit lantern at 4 m is dropped.
    if (const Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
        lantern && lantern->IsLit())
        offer(lantern->transform()->GetPosition());
    for (const engine::Ref<InteractiveFlower>& entry : nearbyFlowers)
    {
        if (const InteractiveFlower* flower = entry.Get(); flower && flower->HasLight())
            offer(flower->GetTransform()->GetPosition());
    }
    for (const engine::Ref<LightPhobicInvisibleLight>& entry : invisibleLights)
    {
        if (const LightPhobicInvisibleLight* light = entry.Get())
            offer(light->GetTransform()->GetPosition());
    }
    return nearestLights;
}

bool LightPhobicVisualControl::AnyLightInVolume() const
{
    for (const engine::Ref<engine::Transform>& entry : centerOfVolume)
    {
        const engine::Transform* volume = entry.Get();
        if (!volume)
            continue;
        // A scale of 2 and a radius of 2.5 give 5, so a light at a squared distance of 24 is
        // inside and one at exactly 25 is not.
        const float r = volume->GetLocalScale().x * radius;
        if (nearestLights.MinDistanceSq(volume->GetPosition()) < r * r)
            return true;
    }
    return false;
}

}  // namespace holms
