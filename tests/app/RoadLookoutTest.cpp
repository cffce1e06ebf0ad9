// The snapshot's lookout as plain `holms` plays it on the shipped script, read back from the run's trace:
// Odile and Cassor stop there on their two paths, Cassor takes a second's look out, Odile waits for him,
// and they leave together.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "tests/app/RoadTrace.h"

namespace holms::app
{
namespace
{
// Where each one stands at the lookout, on their own paths.
constexpr float kOdileStands = 6.6f;
constexpr float kCassorStands = 5.5f;
constexpr float kStill = 1e-3f;

class RoadLookoutTest : public test::TracedRoadTest<RoadLookoutTest>
{
public:
    static constexpr const char* kTraceName = "road-lookout";

protected:
    // The first frame from `from` on at which `who` stands at `offset`, and the first after that at
    // which `who` has left it; -1 each when there is none.
    struct Stay
    {
        int arrived = -1;
        int left = -1;
    };
    static Stay StayOf(const std::string& who, float offset, int from)
    {
        Stay stay;
        for (const test::RoadFrame& frame : *frames)
        {
            if (frame.frame < from || !frame.offsets.contains(who))
                continue;
            const float at = frame.offsets.at(who);
            if (stay.arrived < 0 && std::abs(at - offset) < kStill)
                stay.arrived = frame.frame;
            else if (stay.arrived >= 0 && at > offset + kStill)
            {
                stay.left = frame.frame;
                break;
            }
        }
        return stay;
    }
};

TEST_F(RoadLookoutTest, OdileWaitsAtTheLookoutForCassorAndTheyLeaveItTogether)
{
    ASSERT_TRUE(report->error.empty()) << report->error;
    const int loaded = FrameOf("level loaded: RoadSnapshot");
    ASSERT_GT(loaded, 0);
    const Stay odile = StayOf("Odile", kOdileStands, loaded);
    const Stay cassor = StayOf("Cassor", kCassorStands, loaded);
    ASSERT_GT(odile.arrived, 0) << "Odile never stops at the lookout";
    ASSERT_GT(cassor.arrived, 0) << "Cassor never stops at the lookout";
    ASSERT_GT(odile.left, odile.arrived);
    ASSERT_GT(cassor.left, cassor.arrived);

    // Cassor is there first and looks out for a second of stage time; Odile, there a little later, waits
    // until he is done, and they set off in the same frame.
    EXPECT_LE(cassor.arrived, odile.arrived);
    EXPECT_EQ(odile.left, cassor.left);
    const float cassorStood = At(cassor.left - 1).stageTime - At(cassor.arrived).stageTime;
    EXPECT_NEAR(cassorStood, 1.0f, 0.05f);
    const float odileWaited = At(odile.left - 1).stageTime - At(odile.arrived).stageTime;
    EXPECT_GT(odileWaited, 0.8f) << "her hold has nothing to do but wait for him";
    EXPECT_LT(odileWaited, cassorStood);
    for (int frame = odile.arrived; frame < odile.left; ++frame)
    {
        EXPECT_NEAR(At(frame).offsets.at("Odile"), kOdileStands, kStill) << frame;
        EXPECT_NEAR(At(frame).offsets.at("Cassor"), kCassorStands, kStill) << frame;
    }

    // Both walk on from there: through the wicket and to the memory, and to his rest.
    EXPECT_GT(At(odile.left + 120).offsets.at("Odile"), 7.5f);
    EXPECT_GT(At(cassor.left + 120).offsets.at("Cassor"), 6.5f);
}

}  // namespace
}  // namespace holms::app
