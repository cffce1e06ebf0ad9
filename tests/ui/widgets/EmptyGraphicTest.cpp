#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycast.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/EmptyGraphic.h"

namespace
{
class EmptyGraphicTest : public EngineTest
{
};
}  // namespace

// An invisible touch area: its mesh stays empty through the UI's rebuild pass, yet a pointer over its
// rectangle still hits it (and misses it once it stops taking hits).
TEST_F(EmptyGraphicTest, DrawsNothingButTakesPointerHits)
{
    engine::GameObject* area = engine::GameObject::Create("TouchArea");
    auto* rect = area->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    area->GetTransform()->SetPosition({300.0f, 400.0f, 0.0f});
    auto* graphic = area->AddComponent<holms::EmptyGraphic>();
    Step();

    EXPECT_GE(graphic->GetMeshBuildCount(), 1) << "the rebuild pass built its mesh";
    EXPECT_EQ(graphic->GetMesh().GetCurrentVertCount(), 0);
    graphic->SetVerticesDirty();
    Step();
    EXPECT_EQ(graphic->GetMesh().GetCurrentVertCount(), 0) << "a rebuild adds nothing either";

    EXPECT_EQ(engine::UIRaycast::Hit({310.0f, 410.0f}), area);
    EXPECT_EQ(engine::UIRaycast::Hit({600.0f, 410.0f}), nullptr);
    graphic->raycastTarget = false;
    EXPECT_EQ(engine::UIRaycast::Hit({310.0f, 410.0f}), nullptr);
}
