/*
 * Checks that the magnet's position moves between a lantern at x 2 and an interactable at x 12 by
 * the weight given to the lantern's holder. The tests set the lerp time, feed the holder and then
 * step frames, because the result is read back from the magnet's transform after a step. One test
 * has the point jump straight to its target, the other has it ease there frame by frame.
 */
#include <gtest/gtest.h>

#include "camera/shots/LanternCameraLightMagnet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace
{
class LanternCameraLightMagnetTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        lantern = GameObject::Create("Lantern")->AddComponent<holms::Lantern>();
        lantern->GetTransform()->SetPosition(Vector3(2.0f, 1.0f, 0.0f));
        holder = GameObject::Create("Holder")->AddComponent<holms::LanternHolder>();
        lantern->_lanternHolder.Reset(holder);
        near = GameObject::Create("Bridge")->AddComponent<holms::SimpleInteractiveObject>();
        near->GetTransform()->SetPosition(Vector3(12.0f, 1.0f, 0.0f));
        magnet = GameObject::Create("Magnet")->AddComponent<holms::LanternCameraLightMagnet>();
        magnet->lantern.Reset(lantern);
        // A straight response leaves the weight as it is, so the expected positions are plain
        // proportions of the 10 m between the two objects.
        magnet->nearLightResponse = holms::AnimationCurveUtils::Linear();
    }

    float X() const { return magnet->GetTransform()->GetPosition().x; }

    holms::Lantern* lantern = nullptr;
    holms::LanternHolder* holder = nullptr;
    holms::SimpleInteractiveObject* near = nullptr;
    holms::LanternCameraLightMagnet* magnet = nullptr;
};
}  // namespace

TEST_F(LanternCameraLightMagnetTest, WithoutLerpThePointIsDrawnFromTheLanternToItsNearestInteractableByWeight)
{
    magnet->lerpTime = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(X(), 2.0f) << "nothing near: the lantern itself";
    EXPECT_FLOAT_EQ(magnet->GetTransform()->GetPosition().y, 1.0f);

    holder->SetNearInteractable(near, 0.25f);
    Step();
    // 2 + (12 - 2) * 0.25 = 4.5.
    EXPECT_FLOAT_EQ(X(), 4.5f);
    holder->SetNearInteractable(near, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(X(), 12.0f);

    // The holder still has a weight of 1 for the bridge, so the return to 2 shows that it only
    // counts through the lantern's own reference.
    lantern->_lanternHolder.Reset();
    Step();
    EXPECT_FLOAT_EQ(X(), 2.0f) << "a lantern on no holder";
}

TEST_F(LanternCameraLightMagnetTest, WithALerpTimeThePointEasesTowardsItsTargetByTheFrameTime)
{
    stagetimetest::StageTimeTestLevel level(false);
    magnet->lerpTime = 0.5f;
    holder->SetNearInteractable(near, 1.0f);
    Step(2);
    const float before = X();
    EXPECT_GT(before, 0.0f);
    Step();
    EXPECT_NEAR(X(), before + (12.0f - before) / 30.0f, 1e-4f) << "a sixtieth of a second of half a second";
    // Each frame leaves 29/30 of the remaining way, so after 360 frames only about 0.000005 of it
    // is left, well inside the tolerance.
    Step(360);
    EXPECT_NEAR(X(), 12.0f, 1e-3f);

    magnet->lantern.Reset();
    Step();
    EXPECT_NEAR(X(), 12.0f, 1e-3f) << "without a lantern it stays";
}
