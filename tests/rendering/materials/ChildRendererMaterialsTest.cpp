/*
 * Checks the components that write property values, colours or whole materials to a list of
 * renderers. Most tests create the component on an inactive object, fill in its values and then
 * activate it, because activation can already write to the renderers. Results are read back from
 * each renderer's property block or shared material. The components differ in when they write: on
 * activation, on later frames, after a lighting change, or only outside play.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "rendering/materials/ChildRendererMaterials.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using namespace holms;

namespace
{
int Id(const char* name)
{
    return engine::Shader::PropertyToID(name);
}

class ChildRendererMaterialsTest : public EngineTest
{
protected:
    engine::MeshRenderer* MakeRenderer(const char* name, GameObject* parent = nullptr)
    {
        return GameObject::Create(name, parent ? parent->GetTransform() : nullptr)
            ->AddComponent<engine::MeshRenderer>();
    }

    // The object stays inactive so that the component does not start with empty values; the caller
    // must set them and then call SetActive(true). Each renderer is listed with an empty optional
    // beside it, and a null renderer may be listed too.
    template <class T>
    T* MakeMember(std::vector<engine::Renderer*> renderers)
    {
        GameObject* object = GameObject::Create("Colourer");
        object->SetActive(false);
        T* member = object->AddComponent<T>();
        for (engine::Renderer* renderer : renderers)
            member->rendererList.push_back({renderer, std::nullopt});
        return member;
    }
};

// The lerped value is laid over the properties a renderer already has and does not replace them,
// so "Own" must show both its tint and the wetness. An amount of 0.25 between 0 and 1 gives 0.25.
TEST_F(ChildRendererMaterialsTest, LerpedValuesGoOnTopOfTheRenderersOwnPropertiesEveryFrame)
{
    engine::MeshRenderer* plain = MakeRenderer("Plain");
    engine::MeshRenderer* own = MakeRenderer("Own");
    // The object is inactive while its properties are assigned, so they are in place when the
    // component is enabled.
    own->GetGameObject()->SetActive(false);
    auto* properties = own->GetGameObject()->AddComponent<RendererMaterialProperties>();
    properties->properties = {MaterialBlockProperty("_Tint", Color::Red())};
    own->GetGameObject()->SetActive(true);

    // The null entry checks that a missing renderer is skipped without stopping the others.
    auto* lerp = MakeMember<LerpChildRendererMaterials>({plain, own, nullptr});
    lerp->values = {LerpMaterialBlockProperty("_Wet", 0.0f, 1.0f)};
    lerp->amount = 0.25f;
    lerp->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(plain->GetPropertyBlock().GetFloat(Id("_Wet")), 0.25f) << "written when enabled";
    EXPECT_EQ(own->GetPropertyBlock().GetColor(Id("_Tint")), Color::Red());
    EXPECT_FLOAT_EQ(own->GetPropertyBlock().GetFloat(Id("_Wet")), 0.25f);

    lerp->amount = 0.75f;
    // Changing the renderer's own tint as well shows that the block is built afresh from both
    // sources; adding only the lerped value to the old block would leave the tint red.
    properties->properties[0].SetColour(Color::Blue());
    Step();
    EXPECT_FLOAT_EQ(plain->GetPropertyBlock().GetFloat(Id("_Wet")), 0.75f);
    EXPECT_FLOAT_EQ(own->GetPropertyBlock().GetFloat(Id("_Wet")), 0.75f);
    EXPECT_EQ(own->GetPropertyBlock().GetColor(Id("_Tint")), Color::Blue()) << "merged again every frame";
}

TEST_F(ChildRendererMaterialsTest, FixedPropertiesAndOneColourReachEveryRenderer)
{
    engine::MeshRenderer* a = MakeRenderer("A");
    engine::MeshRenderer* b = MakeRenderer("B");
    auto* fixed = MakeMember<ChildMaterialBlockProperties>({a, b});
    fixed->values = {MaterialBlockProperty("_Gloss", 0.5f)};
    fixed->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(a->GetPropertyBlock().GetFloat(Id("_Gloss")), 0.5f);
    // The count is taken after activation has written once. Two frames then add a single write, so
    // fixed values are not written again on every frame.
    const int64_t written = b->GetPropertyBlockSetCount();
    Step(2);
    EXPECT_EQ(b->GetPropertyBlockSetCount(), written + 1) << "once more on the next frame's task pass";

    auto* colourer = MakeMember<MultiObjectColourer>({a});
    colourer->GetGameObject()->SetActive(true);
    // White is the colour a new colourer starts with. The later change to green needs no call,
    // since the next frame picks it up.
    EXPECT_EQ(a->GetPropertyBlock().GetColor(Id("_Color")), Color::White());
    colourer->colour = Color::Green();
    Step();
    EXPECT_EQ(a->GetPropertyBlock().GetColor(Id("_Color")), Color::Green());
}

TEST_F(ChildRendererMaterialsTest, NamedColoursFollowEveryLightingChange)
{
    engine::MeshRenderer* cloud = MakeRenderer("Cloud");
    auto* named = MakeMember<ChildRendererNamedColours>({cloud});
    // "Missing" has no entry in the lighting state, and its property is expected to become white
    // instead of being left unset.
    named->namedColours = {{"CloudTop", "_TopColor"}, {"Missing", "_OtherColor"}};
    named->additionalProperties = {MaterialBlockProperty("_Soft", 2.0f)};
    named->GetGameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(cloud->HasPropertyBlock()) << "nothing before the first lighting change";

    SceneLightingSettings state;
    state.namedColours = {{"CloudTop", Color::Red()}};
    GameObject* lightingObject = GameObject::Create("Lighting");
    // The controller stays inactive until its settings are assigned, so it does not start without
    // a state.
    lightingObject->SetActive(false);
    auto* controller = lightingObject->AddComponent<SceneLightingController>();
    controller->settingsA = &state;
    lightingObject->SetActive(true);
    Step();
    EXPECT_EQ(cloud->GetPropertyBlock().GetColor(Id("_TopColor")), Color::Red());
    EXPECT_EQ(cloud->GetPropertyBlock().GetColor(Id("_OtherColor")), Color::White())
        << "a name the state lacks";
    EXPECT_FLOAT_EQ(cloud->GetPropertyBlock().GetFloat(Id("_Soft")), 2.0f);
    ASSERT_EQ(named->colours.size(), 2u);

    // The Step() lets the destruction finish before the lighting changes again. If the component
    // were still subscribed, the next ApplySettings() would turn the cloud blue.
    engine::Object::Destroy(named->GetGameObject());
    Step();
    state.namedColours = {{"CloudTop", Color::Blue()}};
    controller->ApplySettings();
    EXPECT_EQ(cloud->GetPropertyBlock().GetColor(Id("_TopColor")), Color::Red())
        << "unsubscribed when destroyed";
}

// The flag works as a request: a frame in play leaves both the request and the materials alone,
// and the first frame outside play sets the material and clears the flag.
TEST_F(ChildRendererMaterialsTest, SharedMaterialsAreSetOnlyOutsidePlayWhenAsked)
{
    engine::MeshRenderer* a = MakeRenderer("A");
    engine::Material stone("Level/Stone");
    auto* setter = MakeMember<SetAllChildMaterials>({a});
    setter->sharedMaterials = {&stone};
    setter->updateMaterials = true;
    setter->GetGameObject()->SetActive(true);
    engine::Application::SetIsPlaying(true);
    Step();
    EXPECT_EQ(a->GetSharedMaterial(), nullptr) << "nothing in play";
    engine::Application::SetIsPlaying(false);
    Step();
    EXPECT_EQ(a->GetSharedMaterial(), &stone);
    EXPECT_FALSE(setter->updateMaterials);
}

// The filter matches part of a name and searches the whole hierarchy: "Leaf_B" is found although
// it sits below "Leaf_A", and "Trunk" is left out. A parent is listed before its child.
TEST_F(ChildRendererMaterialsTest, GenericRenderersAreFoundByName)
{
    GameObject* root = GameObject::Create("Root");
    engine::MeshRenderer* leafA = MakeRenderer("Leaf_A", root);
    MakeRenderer("Trunk", root);
    engine::MeshRenderer* leafB = MakeRenderer("Leaf_B", leafA->GetGameObject());
    auto* colourer = root->AddComponent<MultiObjectColourer>();
    colourer->FindAllGenericRenderersMatchingFilter("Leaf");
    ASSERT_EQ(colourer->rendererList.size(), 2u);
    EXPECT_EQ(colourer->rendererList[0].renderer.Get(), leafA);
    EXPECT_EQ(colourer->rendererList[1].renderer.Get(), leafB);
}

}  // namespace
