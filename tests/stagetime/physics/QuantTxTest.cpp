/*
 * Checks that a pose built from a Transform holds its world placement, and that blending two poses
 * moves position and rotation together without running past either end.
 */
#include "stagetime/physics/QuantTx.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/stagetime/RotationTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::ExpectTurnedBy;

class QuantTxTest : public EngineTest
{
};

TEST_F(QuantTxTest, TakesTheWorldPlacementAndLerpsWithinTheEnds)
{
    engine::Transform* parent = engine::GameObject::Create("Raft")->GetTransform();
    parent->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    engine::Transform* child = engine::GameObject::Create("Crate")->GetTransform();
    child->SetParent(parent);
    child->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 0.0f));
    // The parent stands at x = 10 and the child's local x is 1, so 11 proves that the world
    // position is taken; the local one would give 1.
    const QuantTx placed(*child);
    EXPECT_FLOAT_EQ(placed.pos.x, 11.0f);
    EXPECT_FLOAT_EQ(placed.pos.y, 2.0f);

    const QuantTx a(engine::Vector3(0.0f),
                    engine::QuaternionAngleAxis(0.0f, engine::Vector3(0.0f, 1.0f, 0.0f)));
    const QuantTx b(engine::Vector3(4.0f, 0.0f, 0.0f),
                    engine::QuaternionAngleAxis(90.0f, engine::Vector3(0.0f, 1.0f, 0.0f)));
    struct Case
    {
        float ratio;
        float x;
        float degrees;
    };
    // A ratio of 0.5 gives half the distance and half the turn, while -1 and 3 are clamped to the
    // first and the second pose.
    const Case cases[] = {{0.5f, 2.0f, 45.0f}, {-1.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 90.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ratio);
        const QuantTx mid = QuantTx::Lerp(a, b, c.ratio);
        EXPECT_NEAR(mid.pos.x, c.x, 1e-5f);
        ExpectTurnedBy(mid.rot, c.degrees);
    }
}

}  // namespace
}  // namespace holms
