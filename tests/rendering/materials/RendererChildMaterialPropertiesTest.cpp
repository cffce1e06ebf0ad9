/*
 * Checks two components that write one set of values to a list of renderers. The first hands its
 * property block out once at start, provided its whole list is valid. The second rebuilds its
 * blocks every late frame from numbered key and value fields, so edits to keys, values or the
 * renderer list show after the next step. Both must cope with list entries that no longer point at
 * a live renderer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/materials/PropertyBlockController.h"
#include "rendering/materials/RendererChildMaterialProperties.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Shader;
using holms::MaterialBlockProperty;
using holms::PropertyBlockController;
using holms::RendererChildMaterialProperties;

class RendererChildMaterialPropertiesTest : public EngineTest
{
};

TEST_F(RendererChildMaterialPropertiesTest, StartHandsOneBlockToEveryLiveRenderer)
{
    auto* first = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* gone = GameObject::Create("b")->AddComponent<MeshRenderer>();
    auto* last = GameObject::Create("c")->AddComponent<MeshRenderer>();
    auto* shared = GameObject::Create("Shared")->AddComponent<RendererChildMaterialProperties>();
    shared->properties = {{"_Color", Color::Red()}};
    shared->renderers = {first, gone, last};
    // The renderer is destroyed after being listed but before the first frame, so start-up meets a
    // dead entry between two live ones and must still reach the last.
    engine::Object::Destroy(gone->GetGameObject());
    Step();
    for (MeshRenderer* renderer : {first, last})
        EXPECT_EQ(renderer->GetPropertyBlock().GetColor(Shader::PropertyToID("_Color")), Color::Red());
    EXPECT_FLOAT_EQ(shared->Get("_Color").colour().r, 1.0f);
    // An unknown key gives back an invalid property instead of failing, so callers have to test
    // IsValid before using the value.
    EXPECT_FALSE(shared->Get("_None").IsValid());
}

TEST_F(RendererChildMaterialPropertiesTest, InvalidListWritesNothing)
{
    auto* renderer = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* shared = GameObject::Create("Shared")->AddComponent<RendererChildMaterialProperties>();
    // One null texture makes the entire list invalid. The good colour isn't written either, which
    // the set count of 0 proves better than a missing value would.
    shared->properties = {{"_Color", Color::Red()}, {"_Tex", static_cast<engine::Texture*>(nullptr)}};
    shared->renderers = {renderer};
    Step();
    EXPECT_FALSE(shared->IsValid());
    EXPECT_EQ(renderer->GetPropertyBlockSetCount(), 0);
}

class PropertyBlockControllerTest : public EngineTest
{
};

TEST_F(PropertyBlockControllerTest, RewritesItsValuesEveryLateFrameSkippingUnkeyedOnes)
{
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    auto* controller = GameObject::Create("Controller")->AddComponent<PropertyBlockController>();
    // The null sits in the middle so that the renderer after it shows whether the loop carries on.
    controller->rendererList = {a, nullptr, b};
    // Only two of the numbered keys are filled in. The others stay empty and must add no entries,
    // hence the size of 2 below.
    controller->_1_floatKey = "_Wind";
    controller->_1_floatValue = 0.5f;
    controller->_3_colourKey = "_Tint";
    controller->_3_clourValue = Color::Green();
    Step();
    for (MeshRenderer* renderer : {a, b})
    {
        const engine::MaterialPropertyBlock& block = renderer->GetPropertyBlock();
        EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_Wind")), 0.5f);
        EXPECT_EQ(block.GetColor(Shader::PropertyToID("_Tint")), Color::Green());
        EXPECT_EQ(block.GetEntries().size(), 2u) << "empty keys are skipped";
    }

    // Clearing a key stops the value from being written, but the old one would remain in the block
    // if it weren't cleared before each rewrite.
    controller->_3_colourKey.clear();
    controller->_1_floatValue = 0.25f;
    Step();
    EXPECT_FLOAT_EQ(a->GetPropertyBlock().GetFloat(Shader::PropertyToID("_Wind")), 0.25f);
    EXPECT_FALSE(a->GetPropertyBlock().HasProperty(Shader::PropertyToID("_Tint")))
        << "each block is cleared first";

    // The list grows after start, so the block list must grow with it. It ends up with 4 entries
    // for 3 live renderers, since the null slot keeps its place and the indices of both lists stay
    // in step.
    controller->rendererList.push_back(GameObject::Create("d")->AddComponent<MeshRenderer>());
    Step();
    EXPECT_EQ(controller->blockList.size(), 4u);
    EXPECT_FLOAT_EQ(controller->rendererList[3]->GetPropertyBlock().GetFloat(Shader::PropertyToID("_Wind")),
                    0.25f);
}
