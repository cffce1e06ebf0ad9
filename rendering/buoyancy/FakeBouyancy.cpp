/*
 * Places a floater on the ocean by sampling the water around its parent and blending towards the
 * result. LateUpdate first applies any override pose to the parent, then samples, derives a
 * surface normal, and writes the floater's own position and tilt. Running late lets strength and
 * overrides set during Update, as BouyancyTakeoverAfterPhysics does, take effect in the same
 * frame.
 */
#include "rendering/buoyancy/FakeBouyancy.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "foundation/math/MathUtils.h"
#include "rendering/buoyancy/WorldBouyancyController.h"

namespace holms
{
namespace
{
// The three points must not lie on one line: their cross product would be zero, and normalising it
// gives NaN.
engine::Vector3 PlaneUpNormal(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c)
{
    return MathUtils::UpNormal(glm::normalize(glm::cross(b - a, c - a)));
}
}  // namespace

void FakeBouyancy::LateUpdate()
{
    if (!bouyancyController.Get())
        bouyancyController = WorldBouyancyController::instance();
    const WorldBouyancyController* controller = bouyancyController.Get();
    engine::Transform* parent = GetTransform()->GetParent();
    // The floater needs the ocean and a prop to float; an empty sample list has no mean to float at.
    if (!controller || !parent || samples.empty())
        return;
    engine::Vector3 p = parent->GetPosition();
    // The override must come before sampling, because TransformPoint below places the sample
    // offsets by the parent's pose.
    if (overridePosition)
    {
        parent->SetPosition(*overridePosition);
        p = *overridePosition;
    }
    if (overrideRotation)
        parent->SetRotation(*overrideRotation);

    heightSamples.clear();
    engine::Vector3 sum(0.0f);
    for (const engine::Vector2& offset : samples)
    {
        const engine::Vector3 water =
            controller->GetWaterHeight(parent->TransformPoint(engine::Vector3(offset.x, 0.0f, offset.y)));
        heightSamples.push_back(water);
        sum += water;
    }
    const engine::Vector3 average = sum / float(samples.size());
    const float parentHeight = parent->GetPosition().y;

    engine::Vector3 normal(0.0f, 1.0f, 0.0f);
    const std::vector<engine::Vector3>& h = heightSamples;
    // Four samples are split into triangles 0-1-2 and 0-2-3, so they must be listed in order
    // around the quad. Other counts, including the default single sample, take the normal from the
    // controller.
    if (h.size() == 4)
        normal = (PlaneUpNormal(h[0], h[1], h[2]) + PlaneUpNormal(h[0], h[2], h[3])) * 0.5f;
    else if (h.size() == 3)
        normal = PlaneUpNormal(h[0], h[1], h[2]);
    else
        controller->GetAverageWaterHeight(*GetTransform(), samples, normal);

    const float blend = engine::Mathf::Clamp01(strength);
    GetTransform()->SetPosition(
        engine::Lerp(p, engine::Vector3(average.x, average.y - parentHeight, average.z), blend));
    // The tilt is set as a local rotation, so the world normal is first brought into the parent's
    // space. At full blend the floater's up axis then lines up with the water's normal even when
    // the parent is turned.
    const engine::Vector3 localNormal = glm::inverse(parent->GetRotation()) * normal;
    const engine::Quaternion tilt =
        engine::QuaternionFromToRotation(engine::Vector3(0.0f, 1.0f, 0.0f), localNormal);
    GetTransform()->SetLocalRotation(engine::Lerp(engine::QuaternionIdentity(), tilt, blend));
}

}  // namespace holms
