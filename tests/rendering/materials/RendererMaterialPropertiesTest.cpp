/*
 * Follows one renderer's property component through its life: start, blend changes, list edits,
 * disabling and destruction. Fixed properties are written first and blended ones after them, all
 * into the renderer's property block. A blend value can change through the setter, which writes at
 * once, or by direct field access, which a late check run by the central update manager picks up.
 * Many cases therefore count block writes as well as reading values, since a needless or missing
 * write can leave the same value behind.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Shader;
using holms::CentralUpdateManager;
using holms::LerpMaterialBlockProperty;
using holms::MaterialBlockProperty;
using holms::RendererMaterialProperties;

namespace
{
class RendererMaterialPropertiesTest : public EngineTest
{
protected:
    // The manager is created before any component, because the late check is run from the
    // manager's list and the component joins that list when it starts.
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject::Create("Central")->AddComponent<CentralUpdateManager>();
    }

    /// A renderer with the component, its lists filled before it wakes, started by one frame.
    static RendererMaterialProperties* Make(std::vector<MaterialBlockProperty> fixed,
                                            std::vector<LerpMaterialBlockProperty> lerp)
    {
        GameObject* object = GameObject::Create("Painted");
        object->SetActive(false);
        object->AddComponent<MeshRenderer>();
        auto* component = object->AddComponent<RendererMaterialProperties>();
        component->properties = std::move(fixed);
        component->lerpProperties = std::move(lerp);
        object->SetActive(true);
        Step();
        return component;
    }

    // Reads the blend from the renderer's block, not from the component, so it shows what was
    // really written.
    static float BlendOf(const RendererMaterialProperties& component)
    {
        return component.GetRenderer()->GetPropertyBlock().GetFloat(Shader::PropertyToID("_Blend"));
    }

    // The count includes the writes made at start, so tests store it first and compare
    // differences.
    static int64_t Sets(const RendererMaterialProperties& component)
    {
        return component.GetRenderer()->GetPropertyBlockSetCount();
    }
};
}  // namespace

TEST_F(RendererMaterialPropertiesTest, StartWritesFixedThenLerpPropertiesWithCachedIds)
{
    // Cloning drops the cached id, which lets the test see that the start-up write fills it in on
    // the stored element.
    MaterialBlockProperty uncached = MaterialBlockProperty("_Color", Color::Red()).Clone();
    auto* component = Make({uncached, {"_Gloss", 0.5f}}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    EXPECT_EQ(component->properties[0].CachedID(), Shader::PropertyToID("_Color"));
    const engine::MaterialPropertyBlock& block = component->GetRenderer()->GetPropertyBlock();
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_Color")), Color::Red());
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_Gloss")), 0.5f);
    EXPECT_FLOAT_EQ(BlendOf(*component), 4.0f) << "lerpValue starts at 1";
    // The comparison value must equal the starting blend, or the late check would see a change in
    // the first frame and write again.
    EXPECT_EQ(component->previousLerpValueForRuntimeChangeCheck, 1.0f);
}

TEST_F(RendererMaterialPropertiesTest, SetterWritesAtOnceAndTheLateCheckOnceMore)
{
    auto* component = Make({}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    const int64_t before = Sets(*component);
    // The step is 0.000005, under the 0.00001 threshold, so the setter returns without storing it
    // and the value stays exactly 1.
    component->SetLerpValue(1.000005f);
    Step();
    EXPECT_EQ(Sets(*component), before) << "a change within 1e-5 is ignored";
    EXPECT_EQ(component->lerpValue(), 1.0f);

    component->SetLerpValue(0.5f);
    // Halfway from 0 to 4 is 2, already in the block before a frame has run.
    EXPECT_FLOAT_EQ(BlendOf(*component), 2.0f);
    EXPECT_EQ(Sets(*component), before + 1);
    Step();
    // The setter doesn't update the comparison value, so the late check still sees 0.5 against 1,
    // writes once more and records it. The frame after that finds no difference.
    EXPECT_EQ(Sets(*component), before + 2) << "the late check writes the setter's change once more";
    Step();
    EXPECT_EQ(Sets(*component), before + 2);
}

TEST_F(RendererMaterialPropertiesTest, DirectFieldWriteIsPickedUpOnceByTheLateCheck)
{
    auto* component = Make({{"_Gloss", 0.5f}}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    const int64_t before = Sets(*component);
    // Writing the field bypasses the setter, so nothing happens until the late check. A quarter of
    // the way from 0 to 4 is 1.
    component->_lerpValue = 0.25f;
    Step();
    EXPECT_FLOAT_EQ(BlendOf(*component), 1.0f);
    // Three more frames add no writes, which shows the check records the value it has handled.
    Step(3);
    EXPECT_EQ(Sets(*component), before + 1);

    component->SetEnabled(false);
    // The count is taken again after disabling, so any write caused by disabling itself isn't
    // mistaken for the late check's.
    const int64_t disabled = Sets(*component);
    component->_lerpValue = 0.75f;
    Step();
    EXPECT_EQ(Sets(*component), disabled + 1) << "the check runs while the component is disabled";
}

TEST_F(RendererMaterialPropertiesTest, WithoutLerpPropertiesNothingWatchesTheField)
{
    auto* component = Make({{"_Gloss", 0.5f}}, {});
    // Whether to join the late list is decided at start from the blended list. With none there,
    // the component never registers, and adding one later doesn't change that.
    EXPECT_TRUE(CentralUpdateManager::GetLateUpdateList(typeid(RendererMaterialProperties)).empty());
    component->lerpProperties.push_back(LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f));
    component->_lerpValue = 0.5f;
    Step();
    EXPECT_FALSE(component->GetRenderer()->GetPropertyBlock().HasProperty(Shader::PropertyToID("_Blend")));
    // After such a late addition an explicit update is needed; it writes 0.5 of the way from 0 to
    // 4, which is 2.
    component->UpdateProperties();
    EXPECT_FLOAT_EQ(BlendOf(*component), 2.0f);
}

TEST_F(RendererMaterialPropertiesTest, IndexerReplacesEveryMatchSetOnlyTheFirstOrAppends)
{
    // The key _A appears at index 0 and index 2, so the two ways of replacing a property give
    // different results.
    auto* component = Make({{"_A", 1.0f}, {"_B", 2.0f}, {"_A", 3.0f}}, {});
    component->SetIndexed("_Missing", MaterialBlockProperty("_Missing", 9.0f));
    EXPECT_EQ(component->properties.size(), 3u) << "the indexer adds nothing";

    // The indexer replaces both matches, giving 5 at index 0 and at index 2.
    component->SetIndexed("_A", MaterialBlockProperty("_A", 5.0f));
    EXPECT_FLOAT_EQ(component->properties[0].value(), 5.0f);
    EXPECT_FLOAT_EQ(component->properties[2].value(), 5.0f);

    // Set stops at the first match. Index 0 becomes 6 while index 2 keeps 5, and since the list is
    // written in order the block ends up with 5, not the value just set.
    component->Set(MaterialBlockProperty("_A", 6.0f));
    EXPECT_FLOAT_EQ(component->properties[0].value(), 6.0f);
    EXPECT_FLOAT_EQ(component->properties[2].value(), 5.0f);
    EXPECT_FLOAT_EQ(component->GetRenderer()->GetPropertyBlock().GetFloat(Shader::PropertyToID("_A")), 5.0f)
        << "the later duplicate is written last";

    // Unlike the indexer, Set appends a property whose key isn't found and writes it to the block
    // straight away.
    component->Set(MaterialBlockProperty("_C", 7.0f));
    ASSERT_EQ(component->properties.size(), 4u);
    EXPECT_FLOAT_EQ(component->GetRenderer()->GetPropertyBlock().GetFloat(Shader::PropertyToID("_C")), 7.0f);

    EXPECT_FLOAT_EQ((*component)["_B"].value(), 2.0f);
    EXPECT_FALSE((*component)["_Nothing"].IsValid());
    EXPECT_TRUE(component->HasProperty("_C"));
    EXPECT_FALSE(component->HasProperty("_Nothing"));
}

TEST_F(RendererMaterialPropertiesTest, DisablingAllShowsTheMaterialsAndEnablingRestores)
{
    auto* component = Make({{"_Gloss", 0.5f}}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    // Clearing the block is what makes the plain material visible; disabling the component alone
    // would leave the written values on the renderer.
    component->OnDisableAllRendererMaterialProperties(true);
    EXPECT_FALSE(component->GetEnabled());
    EXPECT_TRUE(component->GetRenderer()->GetPropertyBlock().IsEmpty());

    // Enabling writes both lists again from the stored properties. The blend returns as 4 because
    // the blend value is still 1.
    component->OnDisableAllRendererMaterialProperties(false);
    EXPECT_TRUE(component->GetEnabled());
    EXPECT_FLOAT_EQ(component->GetRenderer()->GetPropertyBlock().GetFloat(Shader::PropertyToID("_Gloss")),
                    0.5f);
    EXPECT_FLOAT_EQ(BlendOf(*component), 4.0f);
}

TEST_F(RendererMaterialPropertiesTest, RendererOfAnotherObjectIsReportedAndReplaced)
{
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* foreign = elsewhere->AddComponent<MeshRenderer>();
    GameObject* object = GameObject::Create("Painted");
    object->SetActive(false);
    auto* own = object->AddComponent<MeshRenderer>();
    auto* component = object->AddComponent<RendererMaterialProperties>();
    // The wrong renderer is assigned while the object is inactive, so the component meets it on
    // waking. No frame is needed before the object's own renderer replaces it.
    component->_renderer = foreign;
    engine::test::LogCapture log;
    object->SetActive(true);
    EXPECT_EQ(component->GetRenderer(), own);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    // The message must name the object and carry the component as context, so the faulty object
    // can be found from the log.
    EXPECT_NE(log.Texts()[0].find("Painted"), std::string::npos);
    EXPECT_EQ(log.Entries()[0].context, component);
}

TEST_F(RendererMaterialPropertiesTest, DestroyedComponentLeavesTheLateList)
{
    auto* first = Make({}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    auto* second = Make({}, {LerpMaterialBlockProperty("_Blend", 0.0f, 4.0f)});
    EXPECT_EQ(CentralUpdateManager::GetLateUpdateList(typeid(RendererMaterialProperties)).size(), 2u);
    // A destroyed component left in the late list would be called on the next frame. The second
    // one is then changed to show that removing its neighbour didn't cost it its own place.
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(CentralUpdateManager::GetLateUpdateList(typeid(RendererMaterialProperties)).size(), 1u);
    second->_lerpValue = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(BlendOf(*second), 2.0f);
}

TEST_F(RendererMaterialPropertiesTest, ValidityNeedsKeysAndTextures)
{
    auto* component = Make({{"_Gloss", 0.5f}}, {});
    EXPECT_TRUE(component->IsValid());
    // A key without a texture behind it is enough to make the list invalid.
    component->properties.push_back(MaterialBlockProperty("_Tex", static_cast<engine::Texture*>(nullptr)));
    EXPECT_FALSE(component->IsValid());
    // This replaces the null texture entry, so the empty key is now the only reason for the list
    // to be invalid.
    component->properties.back() = MaterialBlockProperty("", 1.0f);
    EXPECT_FALSE(component->IsValid());
}
