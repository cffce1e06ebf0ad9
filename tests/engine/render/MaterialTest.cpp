/*
 * Checks how material values are blended, copied and reset, and how a texture is sampled between
 * its pixels. Lerp and CopyPropertiesFromMaterial write into a material that exists already, while
 * CopyOf makes a new one that also takes the shader name, queue, keywords, tags and texture
 * placement. Global shader values and render settings belong to no single material, so a world
 * reset has to clear them.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Texture;

class MaterialTest : public EngineTest
{
};

TEST_F(MaterialTest, LerpBlendsWhatBothHoldAndKeepsTheRestOfTheFirst)
{
    Texture noise("Noise");
    Texture other("Other");
    Material a("Sky");
    Material b("Sky");
    Material out("Sky");
    // Each id stands for one case. Both ends hold 1 and 2 as the same kind, so these blend; 3 is a
    // vector in one and a float in the other; 4 is a texture and is not mixed; 5 is only in b and
    // 6 only in the output.
    a.SetFloat(1, 0.0f);
    b.SetFloat(1, 10.0f);
    a.SetColor(2, Color::Black());
    b.SetColor(2, Color::White());
    a.SetVector(3, engine::Vector4(1.0f));
    b.SetFloat(3, 5.0f);
    a.SetTexture(4, &noise);
    b.SetTexture(4, &other);
    b.SetFloat(5, 3.0f);
    out.SetFloat(6, 9.0f);

    out.Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(out.GetFloat(1), 5.0f);
    EXPECT_EQ(out.GetColor(2), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(out.GetVector(3), engine::Vector4(1.0f)) << "another kind in b: a's value";
    EXPECT_EQ(out.GetTexture(4), &noise);
    EXPECT_FALSE(out.HasProperty(5)) << "only b holds it";
    EXPECT_FLOAT_EQ(out.GetFloat(6), 9.0f) << "the output's own values stay";

    // The output is also the first end, so an end's value must be read before it is overwritten.
    // With t clamped to 1 the float becomes 0 + (10 - 0) * 1 = 10; unclamped it would be 20.
    a.Lerp(a, b, 2.0f);
    EXPECT_FLOAT_EQ(a.GetFloat(1), 10.0f) << "into one of its ends, t clamped";

    Material copy("Other");
    copy.CopyPropertiesFromMaterial(b);
    EXPECT_FLOAT_EQ(copy.GetFloat(5), 3.0f);
}

TEST(Texture, BilinearSampleClampsToTheEdges)
{
    Texture gradient("Gradient");
    // The pixels run row by row from v = 0: black and white in the first row, red and blue in the
    // second. So u = 5, v = 1 clamps to the blue corner, and u = 0.5, v = 0 lies halfway between
    // black and white.
    gradient.SetPixels(2, 2, {Color::Black(), Color::White(), Color::Red(), Color::Blue()});
    EXPECT_EQ(gradient.GetPixelBilinear(0.0f, 0.0f), Color::Black());
    EXPECT_EQ(gradient.GetPixelBilinear(1.0f, 0.0f), Color::White());
    EXPECT_EQ(gradient.GetPixelBilinear(5.0f, 1.0f), Color::Blue());
    EXPECT_EQ(gradient.GetPixelBilinear(0.5f, 0.0f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Texture("Empty").GetPixelBilinear(0.5f, 0.5f), Color());

    engine::test::LogCapture log;
    // One colour cannot fill 3 by 3 pixels, so the call is refused and the texture keeps its old
    // width.
    gradient.SetPixels(3, 3, {Color::Red()});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(gradient.GetWidth(), 2);
}

TEST_F(MaterialTest, GlobalsAndRenderSettingsAreClearedByAReset)
{
    Texture noise("Noise");
    Shader::SetGlobalColor("_Sky", Color::Red());
    Shader::SetGlobalTexture("_Noise", &noise);
    engine::RenderSettings::Get().fog = true;
    Material sky("Sky");
    engine::RenderSettings::SetSkybox(&sky);
    EXPECT_EQ(Shader::GetGlobalColor("_Sky"), Color::Red());
    EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), &noise);
    EXPECT_TRUE(Shader::HasGlobal("_Noise"));
    ResetWorld();
    EXPECT_FALSE(Shader::HasGlobal("_Sky"));
    EXPECT_FALSE(engine::RenderSettings::Get().fog);
    EXPECT_EQ(engine::RenderSettings::Get().skybox.Get(), nullptr);
    EXPECT_EQ(engine::RenderSettings::GetSkyboxSetCount(), 0);
}

TEST(Material, CopyKeepsValuesKeywordsTagsAndTexturePlacementApart)
{
    const int tint = engine::Shader::PropertyToID("_Tint");
    const int mainTex = engine::Shader::PropertyToID("_MainTex");
    engine::Material source("Level/Leaves");
    source.SetFloat(tint, 0.5f);
    source.EnableKeyword("SEE_THROUGH");
    source.SetTag("RenderType", "TransparentCutout");
    source.SetTextureScale(mainTex, {2.0f, 2.0f});
    source.SetRenderQueue(2450);

    std::unique_ptr<engine::Material> copy = engine::Material::CopyOf(source);
    EXPECT_EQ(copy->GetShaderName(), "Level/Leaves");
    EXPECT_EQ(copy->GetRenderQueue(), 2450);
    EXPECT_FLOAT_EQ(copy->GetFloat(tint), 0.5f);
    EXPECT_TRUE(copy->IsKeywordEnabled("SEE_THROUGH"));
    EXPECT_EQ(copy->GetTag("RenderType", true, "Opaque"), "TransparentCutout");
    EXPECT_EQ(copy->GetTextureScale(mainTex), engine::Vector2(2.0f, 2.0f));
    EXPECT_EQ(copy->GetTextureOffset(mainTex), engine::Vector2(0.0f, 0.0f));

    // Changes to the copy must not show in the source, which they would if the two shared their
    // keywords or values.
    copy->DisableKeyword("SEE_THROUGH");
    copy->SetFloat(tint, 1.0f);
    EXPECT_TRUE(source.IsKeywordEnabled("SEE_THROUGH"));
    EXPECT_FLOAT_EQ(source.GetFloat(tint), 0.5f);
    EXPECT_EQ(engine::Material("Plain").GetTag("RenderType", true, "Opaque"), "Opaque");
    // A scale that was never set reads as 1 and not as 0, while the unset offset above reads as 0.
    EXPECT_EQ(engine::Material("Plain").GetTextureScale(mainTex), engine::Vector2(1.0f, 1.0f));
}
