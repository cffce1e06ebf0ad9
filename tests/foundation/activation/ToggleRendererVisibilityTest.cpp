/*
 * Checks that ToggleRendererVisibility switches a set of renderers on and off, and that
 * DeprecatedTransformMimic replaces itself with a MimicTransform. The toggle settles its set when
 * it starts: a list filled beforehand is kept, an empty one is filled from the active renderers at
 * and below its object. Each test therefore builds its objects first and then steps a frame before
 * switching anything.
 */
#include "foundation/activation/ToggleRendererVisibility.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "stagetime/animation/DeprecatedTransformMimic.h"
#include "stagetime/animation/MimicTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace holms;

namespace
{
class ToggleRendererVisibilityTest : public EngineTest
{
};

TEST_F(ToggleRendererVisibilityTest, AnEmptyListTakesTheActiveRenderersAtStart)
{
    GameObject* root = GameObject::Create("root");
    MeshRenderer* own = root->AddComponent<MeshRenderer>();
    MeshRenderer* child = GameObject::Create("child", root->GetTransform())->AddComponent<MeshRenderer>();
    GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
    MeshRenderer* underHidden = hidden->AddComponent<MeshRenderer>();
    // Hidden before the first frame, so it is inactive when the toggle collects its renderers and
    // is left out for good.
    hidden->SetActive(false);
    auto* toggle = root->AddComponent<ToggleRendererVisibility>();
    Step();

    int deactivated = 0;
    toggle->OnDeactivated.Add(root,
                              [&]
                              {
                                  ++deactivated;
                                  EXPECT_TRUE(own->GetEnabled())
                                      << "handlers run before the renderers change";
                              });
    toggle->SetIsActivated(false);
    // Setting the state it already has raises no event, so the count stays at 1.
    toggle->SetIsActivated(false);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(own->GetEnabled());
    EXPECT_FALSE(child->GetEnabled());
    EXPECT_TRUE(underHidden->GetEnabled()) << "inactive at start: never switched";
}

TEST_F(ToggleRendererVisibilityTest, AFilledListSwitchesOnlyItsRenderers)
{
    GameObject* root = GameObject::Create("root");
    MeshRenderer* listed = root->AddComponent<MeshRenderer>();
    MeshRenderer* other = GameObject::Create("other", root->GetTransform())->AddComponent<MeshRenderer>();
    auto* toggle = root->AddComponent<ToggleRendererVisibility>();
    toggle->allVisibleChildren.emplace_back(listed);
    // The starting state is applied at start, without a call to SetIsActivated.
    toggle->_isActivated = false;
    Step();
    EXPECT_FALSE(listed->GetEnabled());
    EXPECT_TRUE(other->GetEnabled());
    // Destruction is completed by the following step, which leaves a dead reference in the
    // toggle's list.
    Object::Destroy(listed);
    Step();
    toggle->SetIsActivated(true);  // a destroyed renderer in the list is skipped
    EXPECT_TRUE(other->GetEnabled());
}

TEST_F(ToggleRendererVisibilityTest, DeprecatedMimicHandsOverToAMimicTransform)
{
    GameObject* leader = GameObject::Create("leader");
    GameObject* follower = GameObject::Create("follower");
    auto* old = follower->AddComponent<DeprecatedTransformMimic>();
    old->parentTransform = leader->GetTransform();
    old->mimicRotation = false;
    // The raw pointer dangles once the component is gone. The Ref reads as null instead, so it can
    // be checked after the handover.
    const Ref<DeprecatedTransformMimic> oldRef(old);
    // Leaves two frames for the handover to the new component and the removal of the old one.
    Step(2);
    EXPECT_EQ(oldRef.Get(), nullptr);
    MimicTransform* mimic = follower->GetComponent<MimicTransform>();
    ASSERT_NE(mimic, nullptr);
    EXPECT_EQ(mimic->target.Get(), leader->GetTransform());
    // Rotation was switched off on the old component above, so this shows that its setting is
    // carried over.
    EXPECT_FALSE(mimic->mimicRotation);
    EXPECT_FALSE(mimic->mimicScale);
}

}  // namespace
