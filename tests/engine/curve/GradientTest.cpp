/*
 * Checks that a gradient evaluates its colour keys and alpha keys as two separate tracks and joins
 * the results into one colour. Times outside the keys take the nearest end key, and a track
 * without keys falls back to white or to full alpha.
 */
#include "engine/curve/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectNear;
}  // namespace

TEST(Gradient, DefaultIsOpaqueWhite)
{
    const Gradient gradient;
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f})
        EXPECT_EQ(gradient.Evaluate(t), Color::White()) << t;
}

TEST(Gradient, BlendMixesColourAndAlphaKeysSeparately)
{
    // The map path's "pre" gradient: white, white, green; alphas 0, 1, 0, 0.
    const Gradient gradient({GradientColorKey(Color::White(), 0.0f), GradientColorKey(Color::White(), 0.6f),
                             GradientColorKey(Color::Green(), 1.0f)},
                            {GradientAlphaKey(0.0f, 0.0f), GradientAlphaKey(1.0f, 0.8f),
                             GradientAlphaKey(0.0f, 0.9f), GradientAlphaKey(0.0f, 1.0f)});
    struct Case
    {
        float time;
        Color color;
    };
    // At 0.85 the colour is 0.25 / 0.4 = 0.625 of the way from white to green, so red and blue are
    // 0.375, while alpha is halfway between its keys at 0.8 and 0.9.
    const Case cases[] = {
        {0.0f, Color(1, 1, 1, 0)},
        {0.4f, Color(1, 1, 1, 0.5f)},
        {0.6f, Color(1, 1, 1, 0.75f)},
        {0.8f, Color(0.5f, 1, 0.5f, 1)},
        {0.85f, Color(0.375f, 1, 0.375f, 0.5f)},
        {1.0f, Color(0, 1, 0, 0)},
        {-3.0f, Color(1, 1, 1, 0)},
        {3.0f, Color(0, 1, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        ExpectNear(gradient.Evaluate(c.time), c.color, 1e-5f);
    }
}

TEST(Gradient, FixedHoldsEachKeyUpToItsTime)
{
    Gradient gradient({GradientColorKey(Color::Red(), 0.25f), GradientColorKey(Color::Blue(), 0.75f)},
                      {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.5f, 0.5f)});
    gradient.mode = GradientMode::Fixed;
    ExpectNear(gradient.Evaluate(0.0f), Color(1, 0, 0, 1), 1e-5f);
    ExpectNear(gradient.Evaluate(0.25f), Color(1, 0, 0, 0.5f), 1e-5f);
    ExpectNear(gradient.Evaluate(0.26f), Color(0, 0, 1, 0.5f), 1e-5f);
    ExpectNear(gradient.Evaluate(0.75f), Color(0, 0, 1, 0.5f), 1e-5f);
    ExpectNear(gradient.Evaluate(1.0f), Color(0, 0, 1, 0.5f), 1e-5f);
}

TEST(Gradient, KeysAreSortedClampedAndMissingListsDefault)
{
    // Time 2 is clamped to 1 and time -1 to 0, and sorting then puts red first.
    Gradient gradient({GradientColorKey(Color::Blue(), 2.0f), GradientColorKey(Color::Red(), -1.0f)}, {});
    ASSERT_EQ(gradient.GetColorKeys().size(), 2u);
    EXPECT_EQ(gradient.GetColorKeys()[0].time, 0.0f);
    EXPECT_EQ(gradient.GetColorKeys()[0].color, Color::Red());
    EXPECT_EQ(gradient.GetColorKeys()[1].time, 1.0f);
    ExpectNear(gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1), 1e-5f);

    gradient.SetColorKeys({});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::White());
    EXPECT_EQ(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()), Color::White());
}

}  // namespace engine
