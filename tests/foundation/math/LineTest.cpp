/*
 * Checks the text form of a line and the copying of a transform's local placement into a plain
 * value.
 */
#include "foundation/math/Line.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/scene/TRS.h"
#include "foundation/scene/TransformSettings.h"
#include "tests/support/EngineTest.h"

namespace
{
TEST(Line, Text)
{
    // Numbers are printed with two decimals and rounded, so 0.126 becomes 0.13.
    EXPECT_EQ(holms::Line(engine::Vector2(1.0f, 2.5f), engine::Vector2(-3.0f, 0.126f)).ToString(),
              "[Line (1.00, 2.50)->(-3.00, 0.13)]");
}

class TRSTest : public EngineTest
{
};

TEST_F(TRSTest, TakesTheLocalPlacementOfATransform)
{
    engine::Transform& transform = *engine::GameObject::Create("placed")->GetTransform();
    transform.SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    transform.SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    const holms::TRS trs(transform);
    EXPECT_EQ(trs.position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(trs.scale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    // The rotation was not set here, so it is compared with whatever the transform itself reports.
    EXPECT_EQ(trs.rotation(), transform.GetLocalRotation());

    const holms::TransformSettings settings;
    // The default scale is one on each axis, since zero would collapse whatever it is applied to.
    EXPECT_EQ(settings.scale, engine::Vector3(1.0f, 1.0f, 1.0f));
}

}  // namespace
