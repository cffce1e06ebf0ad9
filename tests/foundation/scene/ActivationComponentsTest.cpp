/*
 * Checks three components that switch other objects on and off. Two of them work on the children
 * of their own object and are observed after stepping frames; the third works on a listed object
 * and acts at the moment it is enabled or disabled. Child states are set up from, and read back
 * as, strings with one digit per child in index order, 1 for active.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/scene/OnlyOneActiveChild.h"
#include "foundation/scene/ToggleChildren.h"
#include "foundation/scene/ToggleSceneObjectsWhileEnabled.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace holms;

namespace
{
class ActivationComponentsTest : public EngineTest
{
protected:
    static std::string ActiveChildren(GameObject* parent)
    {
        std::string flags;
        // The child's own flag is read, so the parent's state does not affect the string.
        for (int i = 0; i < parent->GetTransform()->GetChildCount(); ++i)
            flags += parent->GetTransform()->GetChild(i)->GetGameObject()->GetActiveSelf() ? '1' : '0';
        return flags;
    }

    static GameObject* WithChildren(const std::string& flags)
    {
        GameObject* parent = GameObject::Create("parent");
        for (size_t i = 0; i < flags.size(); ++i)
            GameObject::Create("child" + std::to_string(i), parent->GetTransform())
                ->SetActive(flags[i] == '1');
        return parent;
    }
};

TEST_F(ActivationComponentsTest, OnlyOneActiveChildKeepsTheNewestOn)
{
    // At the start the first active child wins, so 011 becomes 010; with none active the first
    // child is switched on.
    struct Case
    {
        const char* start;
        const char* afterStart;
    } cases[] = {{"011", "010"}, {"000", "100"}, {"001", "001"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        GameObject* parent = WithChildren(c.start);
        parent->AddComponent<OnlyOneActiveChild>();
        Step();
        EXPECT_EQ(ActiveChildren(parent), c.afterStart);
    }

    GameObject* parent = WithChildren("011");
    parent->AddComponent<OnlyOneActiveChild>();
    Step();
    // Child 1 is still on here, so two are active for a moment; the one just switched on stays.
    parent->GetTransform()->GetChild(2)->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(ActiveChildren(parent), "001");
    // Switched off by someone else: nobody replaces it.
    parent->GetTransform()->GetChild(2)->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(ActiveChildren(parent), "000");
    // A new child makes the last child the only active one.
    GameObject::Create("fourth", parent->GetTransform())->SetActive(false);
    Step();
    EXPECT_EQ(ActiveChildren(parent), "0001");
}

TEST_F(ActivationComponentsTest, ToggleChildrenSwitchesDirectChildrenOnly)
{
    GameObject* parent = WithChildren("00");
    // The grandchild starts off and is not a direct child, so its own flag stays as set.
    GameObject* grandchild = GameObject::Create("deep", parent->GetTransform()->GetChild(0));
    grandchild->SetActive(false);
    ToggleChildren* toggle = parent->AddComponent<ToggleChildren>();
    Step();
    EXPECT_EQ(ActiveChildren(parent), "11");
    toggle->isEnabled = false;
    Step();
    EXPECT_EQ(ActiveChildren(parent), "00");
    EXPECT_FALSE(grandchild->GetActiveSelf());
}

TEST_F(ActivationComponentsTest, ToggleWhileEnabledAppliesAndReverts)
{
    GameObject* target = GameObject::Create("target");
    GameObject* holder = GameObject::Create("holder");
    // The holder is inactive while the list is filled, so that enabling finds the entry;
    // activating it then applies the listed state without a frame step.
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<ToggleSceneObjectsWhileEnabled>();
    toggle->objectList.push_back({target, false});
    holder->SetActive(true);
    EXPECT_FALSE(target->GetActiveSelf());
    toggle->SetEnabled(false);
    EXPECT_TRUE(target->GetActiveSelf());
}

}  // namespace
