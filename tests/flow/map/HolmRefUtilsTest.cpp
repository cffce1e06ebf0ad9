/*
 * Checks that HolmRefUtils::GetSelectable answers with the marker's selectable, and with null when
 * the marker is null or its selectable was not set or has since been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "flow/map/HolmRefUtils.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class HolmRefUtilsTest : public EngineTest
{
};

TEST_F(HolmRefUtilsTest, GivesTheMarkersSelectableAndNoneForAMissingMarkerOrSelectable)
{
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<HolmReferenceObject>();
    EXPECT_EQ(HolmRefUtils::GetSelectable(marker), nullptr) << "a marker without a selectable";
    auto* selectable = engine::GameObject::Create("Button")->AddComponent<SelectableInteractiveObject>();
    marker->selectable.Reset(selectable);
    EXPECT_EQ(HolmRefUtils::GetSelectable(marker), selectable);
    EXPECT_EQ(HolmRefUtils::GetSelectable(nullptr), nullptr);

    // A selectable destroyed since it was set is none.
    engine::Object::Destroy(selectable->GetGameObject());
    // The step lets the destruction take place before the marker's reference is read again.
    Step();
    EXPECT_EQ(HolmRefUtils::GetSelectable(marker), nullptr);
}

}  // namespace
}  // namespace holms
