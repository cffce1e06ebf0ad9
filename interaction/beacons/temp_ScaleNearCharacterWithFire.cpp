/*
 * Sets an object's scale each frame from its distance to a lit lantern or ignitable. Start gathers
 * the candidates and records the normal scale; Update turns a distance into a scale and applies it
 * to all three axes. The candidate lists are filled only in Start, so lights created later have no
 * effect, while destroyed ones are skipped through their Refs.
 */
#include "interaction/beacons/temp_ScaleNearCharacterWithFire.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "foundation/scene/SceneObjectQueries.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
void temp_ScaleNearCharacterWithFire::Start()
{
    ignitables.clear();
    for (InteractiveIgnitable* ignitable :
         SceneObjectUtils::GetAllObjectsOfTypeInAllScenes<InteractiveIgnitable>())
        ignitables.emplace_back(ignitable);
    lanterns.clear();
    for (Lantern* lantern : SceneObjectUtils::GetAllObjectsOfTypeInAllScenes<Lantern>())
        lanterns.emplace_back(lantern);
    // This replaces any value loaded from content. Only x is read, and Update writes it to y and z
    // as well, so an object with uneven scale becomes uniform.
    defaultScale = target()->GetLocalScale().x;
}

void temp_ScaleNearCharacterWithFire::Update()
{
    const float s = GetScaleForDistance(GetNearestDistanceCharacterWithFire());
    target()->SetLocalScale(engine::Vector3(s, s, s));
}

float temp_ScaleNearCharacterWithFire::GetNearestDistanceCharacterWithFire() const
{
    const engine::Vector3 here = target()->GetPosition();
    const float outerSq = outerRadius * outerRadius;
    // With no lit light in range this value is returned unchanged, and GetScaleForDistance answers
    // it with defaultScale.
    float distance = std::numeric_limits<float>::max();
    auto consider = [&](const engine::Vector3& light)
    {
        // Squared lengths are compared so that the root is taken only for lights in range.
        const float sq = engine::SqrMagnitude(light - here);
        if (sq < outerSq)
            distance = std::sqrt(sq);
    };
    for (const engine::Ref<Lantern>& entry : lanterns)
    {
        if (const Lantern* lantern = entry.Get(); lantern && lantern->IsLit())
            consider(lantern->transform()->GetPosition());
    }
    for (const engine::Ref<InteractiveIgnitable>& entry : ignitables)
    {
        if (const InteractiveIgnitable* ignitable = entry.Get(); ignitable && ignitable->IsLit())
            consider(ignitable->GetTransform()->GetPosition());
    }
    return distance;
}

float temp_ScaleNearCharacterWithFire::GetScaleForDistance(float distance) const
{
    if (distance < hiddenRadius)
        return hidden;
    // The scale grows linearly between the radii. With radii 0.5 and 5, hidden 0 and a default
    // scale of 1, distance 2.75 gives 2.25 / 4.5 = 0.5 and so scale 0.5. The divisor is positive
    // here, because distance is at least hiddenRadius and below outerRadius.
    if (distance < outerRadius)
        return engine::Mathf::Lerp(
            hidden, defaultScale,
            engine::Mathf::Clamp01((distance - hiddenRadius) / (outerRadius - hiddenRadius)));
    return defaultScale;
}

engine::Transform* temp_ScaleNearCharacterWithFire::target() const
{
    if (engine::Transform* own = scaleMe.Get())
        return own;
    return GetTransform();
}

}  // namespace holms
