#include "rendering/lines/LineRendererSpline.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LineRenderer;
using engine::Vector3;

class LineRendererSplineTest : public test::SplineTestWorld
{
protected:
    /// A 50 m straight spline along +X with a line and the drawing component on its own object.
    LineRendererSpline* MakeDrawn(float segmentLength)
    {
        engine::Spline* spline = MakeLine("Path", 50.0f);
        line = spline->GetGameObject()->AddComponent<LineRenderer>();
        auto* drawn = spline->GetGameObject()->AddComponent<LineRendererSpline>();
        drawn->segmentLength = segmentLength;
        return drawn;
    }

    LineRenderer* line = nullptr;
};

TEST_F(LineRendererSplineTest, LaysPointsAlongTheStretchAtItsStart)
{
    LineRendererSpline* drawn = MakeDrawn(0.2f);
    drawn->yOffset = 2.0f;
    Step();
    // The step is at least a hundredth of the length: 0.5, not 0.2.
    ASSERT_EQ(line->GetPositionCount(), 101);
    EXPECT_NEAR(line->GetPosition(0).x, 0.0f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(0).y, 2.0f, 1e-4f);
    EXPECT_NEAR(line->GetPosition(100).x, 50.0f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).x, 0.5f, 1e-3f);
}

// A stretch far past the spline's ends (a far boat offset on the map) laid span / step + 1 points every
// time it was set: millions, or more than an int holds. It is drawn with the most points a stretch takes,
// and said once.
TEST_F(LineRendererSplineTest, AFarStretchIsDrawnWithABoundedNumberOfPointsAndSaidOnce)
{
    LineRendererSpline* drawn = MakeDrawn(0.0f);
    Step();
    engine::test::LogCapture log;
    for (const FloatRange& area : {FloatRange(0.0f, 1.0e6f), FloatRange(-1.0e9f, 1.0e9f),
                                   FloatRange(0.0f, 3.0e38f), FloatRange(-3.0e38f, 3.0e38f)})
    {
        drawn->SetSplineArea(area);
        EXPECT_EQ(line->GetPositionCount(), LineRendererSpline::kMaxPoints);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "points; it is drawn with 1000")) << log.Describe();
    drawn->SetSplineArea(FloatRange(0.0f, 1.0f));
    EXPECT_EQ(line->GetPositionCount(), 101);
}

TEST_F(LineRendererSplineTest, SettingTheStretchLaysThePointsAgain)
{
    struct Case
    {
        FloatRange area;
        int count;
        float firstX;
        float lastX;
    };
    const Case cases[] = {
        {FloatRange(0.25f, 0.75f), 26, 12.5f, 37.5f},
        {FloatRange(0.8f, 0.4f), 21, 40.0f, 20.0f},  // Backwards, from its start.
        {FloatRange(0.3f, 0.3f), 1, 15.0f, 15.0f},
    };
    LineRendererSpline* drawn = MakeDrawn(1.0f);
    Step();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.area.from << ".." << c.area.to);
        drawn->SetSplineArea(c.area);
        ASSERT_EQ(line->GetPositionCount(), c.count);
        EXPECT_NEAR(line->GetPosition(0).x, c.firstX, 1e-3f);
        EXPECT_NEAR(line->GetPosition(c.count - 1).x, c.lastX, 1e-3f);
    }
}

TEST_F(LineRendererSplineTest, FitsTheCutoutTilingToTheStretch)
{
    LineRendererSpline* drawn = MakeDrawn(1.0f);
    auto* properties = drawn->GetGameObject()->AddComponent<RendererMaterialProperties>();
    drawn->materialProperties.Reset(properties);
    drawn->fixMaterialRepeating = true;
    drawn->repeatsPerLength = 2.0f;
    drawn->offsetTextureWrapFromStart = 0.5f;
    drawn->SetSplineArea(FloatRange(0.2f, 0.6f));
    ASSERT_TRUE(properties->HasProperty("_CutoutTex_ST"));
    const engine::Vector4 tiling = (*properties)["_CutoutTex_ST"].vector();
    EXPECT_NEAR(tiling.x, 40.0f, 1e-3f);  // 50 × 0.4 × 2
    EXPECT_NEAR(tiling.y, 1.0f, 1e-5f);
    EXPECT_NEAR(tiling.z, 10.0f, 1e-3f);  // 2 × 50 × 0.2 × 0.5
    EXPECT_NEAR(tiling.w, 0.0f, 1e-5f);
}

TEST_F(LineRendererSplineTest, DoesNothingWithoutALine)
{
    engine::Spline* spline = MakeLine("Path", 50.0f);
    auto* drawn = spline->GetGameObject()->AddComponent<LineRendererSpline>();
    Step();
    drawn->SetSplineArea(FloatRange(0.0f, 0.5f));
    EXPECT_EQ(drawn->line.Get(), nullptr);
}

}  // namespace
}  // namespace holms
