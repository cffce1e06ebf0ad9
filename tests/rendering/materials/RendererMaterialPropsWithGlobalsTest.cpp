/*
 * Checks how a renderer's property block is built from the scene's global properties, the
 * colour-group set chosen by the object's tag, and the component's own properties. The fixture
 * starts a lighting controller whose settings point at data held in the fixture, and Make then
 * adds a tagged renderer object to that scene. Tests edit the shared data in place and call
 * ApplySettings, which carries the change to a component that uses the globals.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/materials/RendererMaterialPropsWithGlobals.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::Shader;
using holms::MaterialBlockProperty;
using holms::RendererMaterialPropertyData;
using holms::RendererMaterialPropsWithGlobals;
using holms::SceneLightingController;
using holms::SceneLightingSettings;
using holms::VertexPaintColourGroup;

namespace
{
class RendererMaterialPropsWithGlobalsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        global.properties = {{"_Tint", Color::Red()}, {"_Wet", 0.25f}};
        rockProperties.properties = {{"_Moss", 1.0f}};
        group.vertexPaintGroupColours = {{"Rock", VertexPaintColourGroup::Type::COLOR, Color::White()}};
        group.vertexPaintGroupColours[0]._materialProperties = &rockProperties;
        // The settings hold pointers to fixture members, so a test can assign new values to
        // global.properties and the next ApplySettings picks them up without any relinking.
        state.globalMaterialProperties = &global;
        state.colourGroup = &group;
        GameObject* lighting = GameObject::Create("Lighting");
        // Kept inactive until settingsA is set, so that the controller does not start up without
        // its settings.
        lighting->SetActive(false);
        controller = lighting->AddComponent<SceneLightingController>();
        controller->settingsA = &state;
        lighting->SetActive(true);
    }

    RendererMaterialPropsWithGlobals* Make(bool useGlobals)
    {
        GameObject* object = GameObject::Create("Rock");
        object->SetTag("Rock");
        // Inactive while the component is filled in: useGlobalProperties and properties have to be
        // in place before start-up builds the block.
        object->SetActive(false);
        object->AddComponent<engine::MeshRenderer>();
        auto* component = object->AddComponent<RendererMaterialPropsWithGlobals>();
        component->useGlobalProperties = useGlobals;
        component->properties = {{"_Tint", Color::Blue()}};
        object->SetActive(true);
        Step();
        return component;
    }

    static const engine::MaterialPropertyBlock& BlockOf(const RendererMaterialPropsWithGlobals* component)
    {
        return component->GetRenderer()->GetPropertyBlock();
    }

    RendererMaterialPropertyData global;
    RendererMaterialPropertyData rockProperties;
    VertexPaintColourGroup group;
    SceneLightingSettings state;
    SceneLightingController* controller = nullptr;
};
}  // namespace

TEST_F(RendererMaterialPropsWithGlobalsTest, GlobalsLieUnderTheOwnPropertiesAtStartAndOnChanges)
{
    RendererMaterialPropsWithGlobals* component = Make(true);
    const engine::MaterialPropertyBlock& block = BlockOf(component);
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_Tint")), Color::Blue())
        << "the own key covers the global one";
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_Wet")), 0.25f);
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_Moss")), 1.0f) << "the tag's colour-group set";

    global.properties = {{"_Tint", Color::Green()}, {"_Wet", 0.75f}};
    controller->ApplySettings();
    EXPECT_EQ(BlockOf(component).GetColor(Shader::PropertyToID("_Tint")), Color::Blue()) << "excluded";
    EXPECT_FLOAT_EQ(BlockOf(component).GetFloat(Shader::PropertyToID("_Wet")), 0.75f);
    EXPECT_EQ(component->myTag, "Rock");

    // The new globals are written over the block without clearing it first, so _Wet stays at the
    // 0.75 of the previous call although no source names it now.
    global.properties = {{"_Other", 2.0f}};
    controller->ApplySettings();
    EXPECT_FLOAT_EQ(BlockOf(component).GetFloat(Shader::PropertyToID("_Wet")), 0.75f)
        << "a key the new state lacks keeps its earlier value";
    EXPECT_FLOAT_EQ(BlockOf(component).GetFloat(Shader::PropertyToID("_Other")), 2.0f);
}

TEST_F(RendererMaterialPropsWithGlobalsTest, WithoutGlobalsLightingChangesLeaveTheBlock)
{
    RendererMaterialPropsWithGlobals* component = Make(false);
    EXPECT_FALSE(BlockOf(component).HasProperty(Shader::PropertyToID("_Wet")));
    // Comparing the number of sets also catches a rewrite with equal values, which a look at the
    // block's contents would miss.
    const int64_t sets = component->GetRenderer()->GetPropertyBlockSetCount();
    controller->ApplySettings();
    EXPECT_EQ(component->GetRenderer()->GetPropertyBlockSetCount(), sets);
    EXPECT_FALSE(BlockOf(component).HasProperty(Shader::PropertyToID("_Wet")));
}

TEST_F(RendererMaterialPropsWithGlobalsTest, DestroyedComponentStopsListeningAndHashFollowsTheSets)
{
    RendererMaterialPropsWithGlobals* component = Make(true);
    const std::int32_t before = component->GetHashCode();
    // Index 1 is _Wet. Going from 0.25 to 0.5 must alter the hash, so the hash covers the values
    // behind the global pointer.
    global.properties[1] = MaterialBlockProperty("_Wet", 0.5f);
    EXPECT_NE(component->GetHashCode(), before);
    component->useGlobalProperties = false;
    // With globals off, just the object's own hash times 32 remains. The product is taken in
    // unsigned arithmetic, where overflow wraps instead of being undefined.
    EXPECT_EQ(component->GetHashCode(),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(component->engine::Object::GetHashCode()) *
                                        32u));

    // The Step after Destroy comes before ApplySettings, so the change is raised when the
    // component is already gone and must not reach it.
    engine::Object::Destroy(component->GetGameObject());
    Step();
    controller->ApplySettings();
    EXPECT_TRUE(RendererMaterialPropsWithGlobals::Exclude({"a", "b"}, "a"));
    EXPECT_FALSE(RendererMaterialPropsWithGlobals::Exclude({}, "a"));
}
