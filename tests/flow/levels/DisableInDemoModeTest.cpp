/*
 * Checks that, outside demo mode, the component switches on the objects listed for disabling in
 * the demo and switches off those listed for enabling in it, once it starts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "flow/levels/DisableInDemoMode.h"
#include "tests/support/EngineTest.h"

namespace
{
class DisableInDemoModeTest : public EngineTest
{
};
}  // namespace

TEST_F(DisableInDemoModeTest, ShowsTheFullGamesObjectsAndHidesTheDemosAtStart)
{
    engine::GameObject* fullGame = engine::GameObject::Create("FullGameOnly");
    fullGame->SetActive(false);
    engine::GameObject* demo = engine::GameObject::Create("DemoOnly");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    auto* arranger = engine::GameObject::Create("Arranger")->AddComponent<holms::DisableInDemoMode>();
    arranger->disableInDemoMode = {engine::Ref<engine::GameObject>(fullGame),
                                   engine::Ref<engine::GameObject>(gone)};
    arranger->enableInDemoMode = {engine::Ref<engine::GameObject>(demo)};
    // Destroyed after being listed, so the component meets a dead reference and has to skip it and
    // still handle the rest.
    engine::Object::DestroyImmediate(gone);
    Step();
    EXPECT_TRUE(fullGame->GetActiveSelf());
    EXPECT_FALSE(demo->GetActiveSelf());
}
