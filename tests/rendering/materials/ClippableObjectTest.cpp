/*
 * Checks that a clippable object passes the position and the up direction of a plane's transform
 * to its renderer's property block. The single test goes through the states in order: no plane and
 * so no block, a plane assigned, and the plane moved.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/materials/ClippableObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using engine::test::ExpectNear;
using holms::ClippableObject;

namespace
{
class ClippableObjectTest : public EngineTest
{
};

TEST_F(ClippableObjectTest, TheRendererGetsThePlanesPositionAndNormalEveryFrame)
{
    GameObject* wall = GameObject::Create("Wall");
    auto* renderer = wall->AddComponent<engine::MeshRenderer>();
    auto* clippable = wall->AddComponent<ClippableObject>();
    engine::Transform* plane = GameObject::Create("Plane")->GetTransform();
    plane->SetPosition(Vector3(1, 2, 3));
    plane->SetRotation(engine::QuaternionFromEuler(Vector3(0, 0, 90)));
    Step();
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "no plane yet";

    clippable->clippingPlane = plane;
    Step();
    const int planePos = engine::Shader::PropertyToID("_planePos");
    const int planeNorm = engine::Shader::PropertyToID("_planeNorm");
    ExpectNear(renderer->GetPropertyBlock().GetVector(planePos), Vector4(1, 2, 3, 0), 1e-5f);
    // A quarter turn about +Z turns up (+Y) towards -X.
    ExpectNear(renderer->GetPropertyBlock().GetVector(planeNorm), Vector4(-1, 0, 0, 0), 1e-5f);

    // Only the plane's transform changes here and the clippable is not told, so the new position
    // can arrive only if it is read again in the next frame.
    plane->SetPosition(Vector3(0, -4, 0));
    // Counting from just before the frame tells a single write from none or several.
    const int64_t handed = renderer->GetPropertyBlockSetCount();
    Step();
    ExpectNear(renderer->GetPropertyBlock().GetVector(planePos), Vector4(0, -4, 0, 0), 1e-5f);
    EXPECT_EQ(renderer->GetPropertyBlockSetCount(), handed + 1);
}

}  // namespace
