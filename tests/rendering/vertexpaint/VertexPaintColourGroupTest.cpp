/*
 * Exercises colour pairs and the groups that hold them: masking a painted colour by type, finding
 * a pair by tag, and blending pairs or whole groups into an output supplied by the caller. A
 * lookup for an absent tag adds a pair to the group, and a group blend does the same to its second
 * group, so an input can grow. When two pairs cannot be blended, the output keeps what it held
 * before. The logged messages and their context object are checked along with the values.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::test::LogCapture;
using holms::MaterialBlockProperty;
using holms::RendererMaterialPropertyData;
using holms::VertexPaintColourGroup;
using ColourPair = holms::VertexPaintColourGroup::ColourPair;
using Type = holms::VertexPaintColourGroup::Type;

class VertexPaintColourGroupTest : public EngineTest
{
};

TEST_F(VertexPaintColourGroupTest, MaskedColourKeepsWhatTheTypeNames)
{
    const Color painted(0.2f, 0.4f, 0.6f, 0.8f);
    // MODEL_ types keep the named channels of the painted colour and take the others from the
    // pair, here (1, 0, 0, 0.5). MODEL_A thus gives red with the painted alpha 0.8, and MODEL_RGB
    // gives the painted colour with the pair's alpha 0.5. COLOR ignores the paint altogether.
    const std::pair<Type, Color> cases[] = {
        {Type::MODEL_RGBA, painted},
        {Type::COLOR, Color(1.0f, 0.0f, 0.0f, 0.5f)},
        {Type::MODEL_A, Color(1.0f, 0.0f, 0.0f, 0.8f)},
        {Type::MODEL_RGB, Color(0.2f, 0.4f, 0.6f, 0.5f)},
    };
    for (const auto& [type, expected] : cases)
    {
        SCOPED_TRACE(static_cast<int>(type));
        const ColourPair pair("Rock", type, Color(1.0f, 0.0f, 0.0f, 0.5f));
        EXPECT_EQ(pair.GetMaskedColour(painted), expected);
        EXPECT_EQ(pair.GetMaskedColours({painted, painted}), (std::vector<Color>{expected, expected}));
    }
    EXPECT_EQ(ColourPair("Rock", Type::MODEL_A, Color()).ToString(), "[Rock:MODEL_A]");
}

TEST_F(VertexPaintColourGroupTest, GetColourPairAddsAMissingTagOnce)
{
    VertexPaintColourGroup group;
    LogCapture log;
    ColourPair& added = group.GetColourPair("Grass");
    EXPECT_EQ(added.type(), Type::MODEL_RGBA);
    EXPECT_EQ(added.color(), Color::Black());
    // The second lookup has to find the pair made by the first, leaving one pair and one warning.
    group.GetColourPair("Grass");
    EXPECT_EQ(group.vertexPaintGroupColours.size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"No Colour found for tag [Grass] - Auto Added"});
    EXPECT_EQ(log.Entries()[0].context, &group);
}

TEST_F(VertexPaintColourGroupTest, GroupBlendFollowsTheFirstGroupAndAddsWhatTheSecondLacks)
{
    VertexPaintColourGroup A;
    // B has y but lacks x and z, and a pair added to B gets type MODEL_RGBA. So x ends in a type
    // mismatch, y is an ordinary blend, and z blends with an added pair.
    A.vertexPaintGroupColours = {{"x", Type::COLOR, Color::Red()},
                                 {"y", Type::COLOR, Color::Black()},
                                 {"z", Type::MODEL_RGBA, Color::White()}};
    VertexPaintColourGroup B;
    B.vertexPaintGroupColours = {{"y", Type::COLOR, Color::White()}};
    VertexPaintColourGroup output;
    // Five old pairs, more than A has, show both the cut to three and which entries the blend
    // leaves alone.
    output.vertexPaintGroupColours.assign(5, ColourPair("old", Type::COLOR, Color::Green()));
    LogCapture log;
    // The first call adds x and z to B; the next two must find them there and log nothing more.
    for (int frame = 0; frame < 3; ++frame)
        VertexPaintColourGroup::Lerp(&A, &B, 0.5f, &output);

    ASSERT_EQ(output.vertexPaintGroupColours.size(), 3u) << "cut to the first group's count";
    EXPECT_EQ(output.vertexPaintGroupColours[0].tag(), "old")
        << "x is black MODEL_RGBA in B now: the types differ and the output pair is left unblended";
    EXPECT_EQ(output.vertexPaintGroupColours[0].color(), Color::Green());
    EXPECT_EQ(output.vertexPaintGroupColours[1].tag(), "y");
    EXPECT_EQ(output.vertexPaintGroupColours[1].color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(output.vertexPaintGroupColours[2].tag(), "z")
        << "z's types agree: blended with the added black";
    EXPECT_EQ(output.vertexPaintGroupColours[2].color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    ASSERT_EQ(B.vertexPaintGroupColours.size(), 3u) << "the missing tags were added to the second group";
    EXPECT_EQ(B.vertexPaintGroupColours[1].tag(), "x");
    EXPECT_EQ(B.vertexPaintGroupColours[1]._type, Type::MODEL_RGBA);
    EXPECT_EQ(B.vertexPaintGroupColours[1].color(), Color::Black());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"No Colour found for tag [x] - Auto Added",
                                        "No Colour found for tag [z] - Auto Added"}))
        << "each missing tag is reported once, when it is added";
    EXPECT_EQ(log.Entries()[0].context, &B);

    // B is cut back to y and now leads the blend. At t = 1 the result is A's black, and the new
    // output grows to one pair.
    B.vertexPaintGroupColours.resize(1);
    VertexPaintColourGroup grown;
    VertexPaintColourGroup::Lerp(&B, &A, 1.0f, &grown);
    ASSERT_EQ(grown.vertexPaintGroupColours.size(), 1u);
    EXPECT_EQ(grown.vertexPaintGroupColours[0].color(), Color::Black());

    B.vertexPaintGroupColours[0]._type = Type::MODEL_A;
    // At t = 0 a real blend would write B's white, so the black left from the previous call shows
    // that nothing was written.
    VertexPaintColourGroup::Lerp(&B, &A, 0.0f, &grown);
    EXPECT_EQ(grown.vertexPaintGroupColours[0].color(), Color::Black()) << "types that differ leave the pair";

    VertexPaintColourGroup::Lerp(nullptr, &B, 0.5f, &output);
    VertexPaintColourGroup::Lerp(&A, nullptr, 0.5f, &output);
    VertexPaintColourGroup::Lerp(&A, &B, 0.5f, nullptr);
    EXPECT_EQ(output.vertexPaintGroupColours.size(), 3u) << "a missing group blends nothing";
}

TEST_F(VertexPaintColourGroupTest, PairBlendCarriesMaterialPropertiesIntoItsOwnData)
{
    RendererMaterialPropertyData day;
    day.properties = {{"_Wet", 0.0f}};
    RendererMaterialPropertyData night;
    night.properties = {{"_Wet", 1.0f}};
    ColourPair A("Rock", Type::COLOR, Color::Black());
    A._materialProperties = &day;
    ColourPair B("Rock", Type::COLOR, Color::White());
    B._materialProperties = &night;
    ColourPair output;
    // The output starts with no property data and has to make its own; writing into day or night
    // would change the inputs. _Wet goes from 0 to 1, so a quarter of the way is 0.25.
    ColourPair::Lerp(A, B, 0.25f, output);
    ASSERT_NE(output.materialProperties(), nullptr);
    EXPECT_NE(output.materialProperties(), &day);
    EXPECT_FLOAT_EQ(output.materialProperties()->properties[0].value(), 0.25f);
    RendererMaterialPropertyData* made = output.materialProperties();
    ColourPair::Lerp(A, B, 2.0f, output);
    EXPECT_EQ(output.materialProperties(), made) << "made once and reused";
    EXPECT_FLOAT_EQ(made->properties[0].value(), 1.0f);
    EXPECT_EQ(output.color(), Color::White()) << "t is clamped";

    LogCapture log;
    // Both pairs are COLOR and differ only in tag, yet the blend is refused: an error is logged
    // and the output keeps the white of the last blend.
    ColourPair::Lerp(A, ColourPair("Sand", Type::COLOR, Color::Red()), 0.5f, output);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ColourPair.Lerp([Rock:COLOR], [Sand:COLOR], 0.5) NOT MATCHING TYPE"))
        << log.Describe();
    EXPECT_EQ(output.color(), Color::White());
}

TEST_F(VertexPaintColourGroupTest, MaterialPropertiesByTag)
{
    RendererMaterialPropertyData data;
    engine::Texture from("from");
    engine::Texture to("to");
    data.properties = {{"_Tex", &from}};
    VertexPaintColourGroup group;
    group.vertexPaintGroupColours = {{"bare", Type::COLOR, Color::Red()},
                                     {"dressed", Type::COLOR, Color::Red()}};
    group.vertexPaintGroupColours[1]._materialProperties = &data;
    // A null result can mean a pair without properties or no such tag; the caller cannot tell
    // which from the result alone.
    EXPECT_EQ(group.GetMaterialProperties("bare"), nullptr);
    EXPECT_EQ(group.GetMaterialProperties("unknown"), nullptr);
    EXPECT_EQ(group.GetMaterialProperties("dressed"), &data);
    // The pair points at data rather than holding a copy, so the replaced texture is visible in
    // data itself.
    group.ReplaceTextureRefs(&from, &to);
    EXPECT_EQ(data.properties[0].texture(), &to);
}
