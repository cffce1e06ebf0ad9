/*
 * Tests how painted colours are merged, stacked and edited. MergeColors works in place on plain
 * arrays: it moves base colours towards a target set by the blend mode and adds to the coverage
 * gathered so far. A stack merges its enabled layers in order, object by object, starting from
 * transparent black. Layers keep paint data per object, and the editing test covers creating,
 * flooding, cleaning up and removing those entries.
 */
#include <gtest/gtest.h>

#include "rendering/vertexpaint/VertexPaintLayer.h"
#include "rendering/vertexpaint/VertexPaintUtility.h"
#include "tests/rendering/vertexpaint/VertexPaintTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::Color;
using engine::test::ExpectNear;
using holms::VertexPaintBlendMode;
using holms::VertexPaintLayer;
using holms::VertexPaintLayerStack;
using holms::VertexPaintUtility;

namespace
{
class VertexPaintLayerTest : public EngineTest
{
};
}  // namespace

TEST(VertexPaintUtility, MergeColorsBlendsTowardsTheModesTargetByCoverage)
{
    struct Case
    {
        const char* name;
        VertexPaintBlendMode mode;
        float opacity;
        float coverage;
        // When false, the layer cannot change alpha: the opaque row's layer alpha is 0, yet the
        // base alpha of 1 stays.
        bool maskA;
        Color layer;
        Color expected;
        float transparency;
    };
    const Color base(0.5f, 0.5f, 0.5f, 1.0f);
    // The weight is opacity times coverage, limited to 1, and each channel moves that far from
    // base to target. Additive aims at 0.5 + 0.2 = 0.7, so half the way gives 0.6. Multiply aims
    // at the product, 0.5 * 0.5 = 0.25. The overlay row expects twice the product, which takes
    // alpha to 2 * 1 * 1 = 2 with no upper limit.
    const Case cases[] = {
        {"additive at half opacity", VertexPaintBlendMode::Additive, 0.5f, 1.0f, true,
         Color(0.2f, 0.2f, 0.2f, 0.0f), Color(0.6f, 0.6f, 0.6f, 1.0f), 0.75f},
        {"opaque, alpha masked off", VertexPaintBlendMode::Opaque, 1.0f, 1.0f, false,
         Color(1.0f, 0.0f, 0.0f, 0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f},
        {"multiply", VertexPaintBlendMode::Multiply, 1.0f, 1.0f, true, Color(0.5f, 1.0f, 0.0f, 1.0f),
         Color(0.25f, 0.5f, 0.0f, 1.0f), 1.0f},
        {"overlay", VertexPaintBlendMode::Overlay, 1.0f, 1.0f, true, Color(0.5f, 1.0f, 0.0f, 1.0f),
         Color(0.5f, 1.0f, 0.0f, 2.0f), 1.0f},
        {"no coverage", VertexPaintBlendMode::Opaque, 1.0f, 0.0f, true, Color::Red(), base, 0.25f},
        {"coverage beyond 1 is clamped", VertexPaintBlendMode::Opaque, 2.0f, 1.0f, true, Color::Red(),
         Color::Red(), 1.0f},
        {"an unknown mode keeps the base", static_cast<VertexPaintBlendMode>(9), 1.0f, 1.0f, true,
         Color::Red(), base, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Color> colours = {base};
        // Coverage adds up and stops at 1: from 0.25, a weight of 0.5 gives 0.75 and a weight of 1
        // gives 1. The unknown mode raises it too, although it leaves the colour alone.
        std::vector<float> transparency = {0.25f};
        VertexPaintUtility::MergeColors(colours, transparency, {c.layer}, {c.coverage}, c.mode, c.opacity,
                                        true, true, true, c.maskA);
        ExpectNear(colours[0], c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(transparency[0], c.transparency);
    }

    std::vector<Color> colours = {base, base};
    std::vector<float> transparency = {0.0f, 0.0f};
    // The first elements would pair up, but a length mismatch must stop the whole merge, not just
    // the unmatched tail.
    VertexPaintUtility::MergeColors(colours, transparency, {Color::Red()}, {1.0f},
                                    VertexPaintBlendMode::Opaque, 1.0f, true, true, true, true);
    EXPECT_EQ(colours[0], base) << "arrays of different lengths merge nothing";
    VertexPaintUtility::MergeColors(colours, transparency, {Color::Red(), Color::Red()}, {1.0f},
                                    VertexPaintBlendMode::Opaque, 1.0f, true, true, true, true);
    EXPECT_EQ(colours[0], base) << "nor does a coverage array of another length";
}

TEST_F(VertexPaintLayerTest, MergedLayerStacksEnabledLayersOverTransparentBlack)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 2);
    holms::VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    holms::VertexPaintObject* tree = vertex_paint_test::PaintedObject("Tree", source.get());

    VertexPaintLayerStack stack;
    ASSERT_EQ(stack.layers.size(), 1u) << "a new stack holds one layer";
    stack.layers[0].Flood(std::vector<holms::VertexPaintObject*>{rock}, Color::Red());
    stack.NewLayer();
    stack.layers[1].blendMode = VertexPaintBlendMode::Additive;
    stack.layers[1].opacity = 0.5f;
    stack.layers[1].Flood(std::vector<holms::VertexPaintObject*>{rock, tree}, Color(0.0f, 0.5f, 0.0f, 0.0f));
    stack.NewLayer();
    // A disabled layer counts neither in the merge nor among the active layers; otherwise its blue
    // would show in both objects.
    stack.layers[2].enabled = false;
    stack.layers[2].Flood(std::vector<holms::VertexPaintObject*>{rock, tree}, Color::Blue());

    // rock gets red plus half of 0.5 green, so green is 0.25. tree is only in the additive layer:
    // it starts at (0, 0, 0, 0), so its alpha stays 0 and its coverage is that layer's opacity,
    // 0.5.
    const VertexPaintLayer merged = stack.GetMergedLayer();
    ASSERT_EQ(merged.paintData.size(), 2u);
    ExpectNear(merged.paintData[0].colors[0], Color(1.0f, 0.25f, 0.0f, 1.0f), 1e-5f)
        << "red, then half green added";
    EXPECT_FLOAT_EQ(merged.paintData[0].transparency[0], 1.0f);
    ExpectNear(merged.paintData[1].colors[1], Color(0.0f, 0.25f, 0.0f, 0.0f), 1e-5f)
        << "over transparent black";
    EXPECT_FLOAT_EQ(merged.paintData[1].transparency[1], 0.5f);
    EXPECT_EQ(stack.GetActiveLayers().size(), 2u);

    // Three layers become one that still holds an entry for each of the two objects.
    stack.Collapse();
    ASSERT_EQ(stack.layers.size(), 1u);
    EXPECT_EQ(stack.layers[0].paintData.size(), 2u);
}

TEST_F(VertexPaintLayerTest, EditingKeepsOnePaintDataPerLiveObject)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 3);
    holms::VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    holms::VertexPaintObject* tree = vertex_paint_test::PaintedObject("Tree", source.get());
    VertexPaintLayer layer;
    holms::VertexPaintVertexData* data = layer.GetOrCreate(rock);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->colors.size(), 3u) << "one colour per colour of the object's mesh";
    EXPECT_EQ(layer.GetOrCreate(rock), data);
    layer.GetOrCreate(tree);
    // The repeat is pushed by hand, because GetOrCreate returns the existing entry for an object
    // it already knows.
    layer.paintData.push_back(layer.paintData[0]);

    layer.Sanitize();
    EXPECT_EQ(layer.paintData.size(), 2u) << "the repeat is removed";
    // Given a list of objects, Sanitize also drops entries for objects outside it, so rock goes
    // and tree stays.
    layer.Sanitize(std::vector<holms::VertexPaintObject*>{tree});
    ASSERT_EQ(layer.paintData.size(), 1u);
    EXPECT_EQ(layer.paintData[0].vertexPaintObject(), tree);
    // tree's entry was created but never painted, so its coverage is still 0 throughout.
    layer.CleanZeroTransparency();
    EXPECT_TRUE(layer.paintData.empty()) << "it covered nothing";

    // Flood creates the entry it needs, so the emptied layer can be painted without calling
    // GetOrCreate first.
    layer.Flood(std::vector<holms::VertexPaintObject*>{rock}, Color::Green());
    layer.Remove(rock);
    EXPECT_TRUE(layer.paintData.empty());
}
