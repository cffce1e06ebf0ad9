/*
 * Checks the asset that stores a list of material properties: blending two of them into a third,
 * looking up a key and swapping texture references. A blend takes its keys and order from the
 * first asset and resizes the output to match, so the output's earlier content matters only where
 * an entry can't be blended. The output may also be one of the inputs.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "rendering/materials/RendererMaterialPropertyData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using holms::MaterialBlockProperty;
using holms::RendererMaterialPropertyData;

class RendererMaterialPropertyDataTest : public EngineTest
{
};

TEST_F(RendererMaterialPropertyDataTest, LerpFollowsTheFirstAssetsKeys)
{
    RendererMaterialPropertyData A;
    A.properties = {{"x", 1.0f}, {"y", Color::Black()}};
    RendererMaterialPropertyData B;
    B.properties = {{"y", Color::White()}, {"z", 5.0f}};
    RendererMaterialPropertyData output;
    // The output begins longer than the result and with other keys, so the test shows that it is
    // shortened to two entries and that their keys are replaced. The key z exists only in B and is
    // left out.
    output.properties = {{"old0", 0.0f}, {"old1", 0.0f}, {"old2", 0.0f}};

    RendererMaterialPropertyData::Lerp(&A, &B, 0.5f, &output);
    ASSERT_EQ(output.properties.size(), 2u);
    EXPECT_EQ(output.properties[0].key(), "x");
    EXPECT_FLOAT_EQ(output.properties[0].value(), 1.0f) << "a key missing in B keeps A's value";
    EXPECT_EQ(output.properties[1].key(), "y");
    EXPECT_EQ(output.properties[1].colour(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(RendererMaterialPropertyDataTest, LerpLeavesAMismatchedEntryAndIgnoresMissingAssets)
{
    RendererMaterialPropertyData A;
    A.properties = {{"x", 1.0f}, {"y", 2.0f}};
    RendererMaterialPropertyData B;
    // Here x is a float in A and a colour in B. That pair logs an error and leaves output slot 0
    // as it was, while the loop goes on to y, where halfway between 2 and 4 is 3. The output also
    // has to grow from one entry to two.
    B.properties = {{"x", Color::White()}, {"y", 4.0f}};
    RendererMaterialPropertyData output;
    output.properties = {{"kept", 9.0f}};
    engine::test::LogCapture log;
    RendererMaterialPropertyData::Lerp(&A, &B, 0.5f, &output);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(output.properties[0].key(), "kept");
    EXPECT_FLOAT_EQ(output.properties[1].value(), 3.0f);

    // If any of the three assets is null, the call does nothing and the last result stays in
    // place.
    RendererMaterialPropertyData::Lerp(nullptr, &B, 0.5f, &output);
    RendererMaterialPropertyData::Lerp(&A, nullptr, 0.5f, &output);
    RendererMaterialPropertyData::Lerp(&A, &B, 0.5f, nullptr);
    EXPECT_FLOAT_EQ(output.properties[1].value(), 3.0f);
}

TEST_F(RendererMaterialPropertyDataTest, LerpIntoOneOfItsEnds)
{
    RendererMaterialPropertyData A;
    A.properties = {{"x", 0.0f}};
    RendererMaterialPropertyData B;
    B.properties = {{"x", 10.0f}};
    // Writing into A gives 5, halfway from 0 to 10. The second call starts from that new value, so
    // halfway from 5 to 10 gives 7.5 in B.
    RendererMaterialPropertyData::Lerp(&A, &B, 0.5f, &A);
    EXPECT_FLOAT_EQ(A.properties[0].value(), 5.0f);
    RendererMaterialPropertyData::Lerp(&A, &B, 0.5f, &B);
    EXPECT_FLOAT_EQ(B.properties[0].value(), 7.5f);
}

TEST_F(RendererMaterialPropertyDataTest, FindAndReplaceTextureRefs)
{
    engine::Texture day("Day");
    engine::Texture night("Night");
    RendererMaterialPropertyData data;
    data.properties = {{"_Sky", &day}, {"_Other", &night}, {"_Gloss", 1.0f}};
    const MaterialBlockProperty fallback("_None", 3.0f);
    EXPECT_EQ(data.Find("_Gloss", fallback).value(), 1.0f);
    // The addresses are compared because a missing key returns the caller's own fallback by
    // reference. It must therefore outlive the use of the result.
    EXPECT_EQ(&data.Find("_Absent", fallback), &fallback);

    // Only entries holding the old texture change, and they keep their key. The entry already
    // using the new texture and the float are left as they were.
    data.ReplaceTextureRefs(&day, &night);
    EXPECT_EQ(data.properties[0].texture(), &night);
    EXPECT_EQ(data.properties[0].key(), "_Sky");
    EXPECT_EQ(data.properties[1].texture(), &night);
    EXPECT_FLOAT_EQ(data.properties[2].value(), 1.0f);
}
