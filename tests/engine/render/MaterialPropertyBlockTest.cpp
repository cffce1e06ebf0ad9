/*
 * Checks the integer ids that Shader gives to property names, and the block that stores values
 * under such ids. An id holds one value of one kind, so a write of another kind replaces it in
 * place. The block tests use literal ids, as the block takes them without a registered name.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::MaterialPropertyBlock;
using engine::Shader;
using engine::Vector4;

TEST(Shader, PropertyIdsAreStableNonZeroAndSurviveAReset)
{
    const int colour = Shader::PropertyToID("_Color");
    const int empty = Shader::PropertyToID("");
    EXPECT_NE(colour, 0);
    EXPECT_NE(empty, 0);
    EXPECT_NE(colour, empty);
    // The name is put together at run time, so the lookup has to compare text and not the address
    // of a literal.
    EXPECT_EQ(Shader::PropertyToID(std::string("_Col") + "or"), colour);
    engine::Engine::Reset();
    EXPECT_EQ(Shader::PropertyToID("_Color"), colour);
    EXPECT_EQ(Shader::PropertyName(colour), "_Color");
    EXPECT_EQ(Shader::PropertyName(0), "");
}

TEST(MaterialPropertyBlock, LaterWriteReplacesWhateverKindTheIdHeld)
{
    MaterialPropertyBlock block;
    block.SetFloat(1, 2.0f);
    block.SetColor(2, Color::Red());
    block.SetColor(1, Color::Blue());
    ASSERT_EQ(block.GetEntries().size(), 2u);
    EXPECT_EQ(block.GetEntries()[0].id, 1) << "an id keeps the place of its first write";
    EXPECT_EQ(block.GetColor(1), Color::Blue());
    EXPECT_EQ(block.GetFloat(1), 0.0f) << "the float is gone";
    EXPECT_EQ(block.GetVector(2), Vector4(0.0f)) << "reading another kind gives zero";
    // Writes are counted, not entries: three Set calls on two ids give 3, and Clear does not take
    // them back.
    EXPECT_EQ(block.GetWriteCount(), 3);
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(block.GetWriteCount(), 3);
}

TEST(MaterialPropertyBlock, TextureReadsNoneOnceDestroyed)
{
    MaterialPropertyBlock block;
    {
        engine::Texture texture("Temporary");
        block.SetTexture(5, &texture);
        EXPECT_EQ(block.GetTexture(5), &texture);
    }
    EXPECT_EQ(block.GetTexture(5), nullptr);
}
