/*
 * Checks that a dropdown keeps its value inside its option list and reports a value only when it
 * changes.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
class DropdownTest : public EngineTest
{
};

TEST_F(DropdownTest, ChoicesStayWithinTheOptionsAndReportOnlyChanges)
{
    auto* dropdown = GameObject::Create("Menu")->AddComponent<Dropdown>();
    std::vector<int> reported;
    auto subscription = dropdown->onValueChanged.Subscribe([&](int value) { reported.push_back(value); });

    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->GetValue(), 0) << "no options: index 0";
    dropdown->AddOptions({{"One", {}}, {"Two", {}}, {"Three", {}}});
    // With three options the range is 0 to 2: the repeated 2 is silent, -4 becomes 0 and 9 becomes
    // 2, hence 2, 0, 2.
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(-4);
    dropdown->SetValue(9);
    EXPECT_EQ(reported, (std::vector<int>{2, 0, 2}));

    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(reported.size(), 3u);
    // Emptying the list pulls the value from 1 back to 0.
    dropdown->ClearOptions();
    EXPECT_TRUE(dropdown->GetOptions().empty());
    EXPECT_EQ(dropdown->GetValue(), 0);
}

}  // namespace
}  // namespace engine
