// The visual actions' gym: a director state machine steps through three seconds while Odile stands by a
// flower. First it shows the move-forwards prompt; then it stores the controller hint that was made,
// flashes a statue's outline and fades a colour group to red; then it turns Odile's look-at to a kite and
// sends the flower's glob off into the sky. The mouse cursor shows while the mouse moves, hides after five
// idle seconds and as soon as the pad is used; the state machines' overlay, which would show it every
// frame, is kept off it. Played by the game on its shipped script (mouse moves, then a pad button), and
// stepped frame by frame on it.

#include <gtest/gtest.h>

#include "characters/ik/LookAtSplineControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineGUI.h"
#include "engine/input/Cursor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_VisualActions";

TEST(GymVisualActions, TheControllerHintFollowsTheInput)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    EXPECT_EQ(run.DrawnSpans("Hint_Touch"), (test::Spans{{0, 449}}));
    EXPECT_EQ(run.DrawnSpans("Hint_Xbox"), (test::Spans{{450, static_cast<int>(run.frames.size()) - 1}}));
}

class GymVisualActionsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static int32_t Hash(const char* name) { return engine::Animator::StringToHash(name); }
};

TEST_F(GymVisualActionsInPlay, TheDirectorPromptsFlashesPaintsLooksAndSendsTheGlobAway)
{
    auto* director = Find("Director")->GetComponent<engine::StateMachine>();
    auto* prompt = Find("Prompt")->GetComponent<engine::Animator>();
    auto* look = Find("LookAround")->GetComponent<LookAtSplineControl>();
    auto* slot = Find("Petals")->GetComponent<ElementalContainer>();
    engine::Renderer* painted = Find("PaintedPart")->GetComponent<engine::Renderer>();
    const int colour = engine::Shader::PropertyToID("_Color");

    PlayTo(30);
    EXPECT_EQ(director->GetActiveStateName(), "Hint");
    EXPECT_TRUE(prompt->GetBool(Hash("Showing")));
    EXPECT_TRUE(prompt->GetBool(Hash("Forwards")));
    EXPECT_EQ(painted->GetSharedMaterial(), nullptr);
    Elemental* glob = slot->GetElement();
    ASSERT_NE(glob, nullptr) << "the flower grew one";

    PlayTo(70);
    EXPECT_EQ(director->GetActiveStateName(), "Flash");
    EXPECT_FALSE(prompt->GetBool(Hash("Showing"))) << "hidden as the state was left";
    EXPECT_EQ(director->FindVariable("hint")->gameObjectValue.Get(), Find("Hint_Touch"));
    EXPECT_EQ(InteractiveOutlineManager::instance()->GetActiveGroups().size(), 1u) << "the statue's flash";
    ASSERT_NE(painted->GetSharedMaterial(), nullptr);
    EXPECT_EQ(painted->GetSharedMaterial(),
              Find("Painted")->GetComponent<engine::Renderer>()->GetSharedMaterial())
        << "one copy for the whole group";
    const float greenOnTheWay = painted->GetSharedMaterial()->GetColor(colour).g;
    EXPECT_LT(greenOnTheWay, 1.0f);
    EXPECT_GT(greenOnTheWay, 0.0f);
    EXPECT_EQ(look->lookAtWhat.Get(), Find("Sun")->GetTransform());

    PlayTo(130);
    EXPECT_EQ(director->GetActiveStateName(), "Look");
    EXPECT_TRUE(InteractiveOutlineManager::instance()->GetActiveGroups().empty()) << "popped and gone";
    EXPECT_LT(painted->GetSharedMaterial()->GetColor(colour).g, 0.1f);
    EXPECT_EQ(look->lookAtWhat.Get(), Find("Kite")->GetTransform());
    EXPECT_EQ(look->lookAtWho, CharacterIdentifier::Unknown);
    EXPECT_EQ(slot->GetElement(), nullptr) << "sent off";
}

TEST_F(GymVisualActionsInPlay, TheCursorShowsWhileTheMouseIsInUse)
{
    const struct
    {
        int frame;
        bool visible;
    } steps[] = {{5, false}, {15, true}, {300, true}, {350, false}, {405, true}, {460, false}};
    for (const auto& step : steps)
    {
        PlayTo(step.frame);
        EXPECT_EQ(engine::Cursor::IsVisible(), step.visible) << step.frame;
    }
}

// The cursor component takes the cursor from the state machines' overlay as it wakes: left in charge, the
// overlay shows the cursor every frame, idle mouse or not.
TEST_F(GymVisualActionsInPlay, TheStateMachinesOverlayIsKeptOffTheCursor)
{
    auto* overlay = Find<engine::StateMachineGUI>("StateMachineOverlay");
    ASSERT_NE(overlay, nullptr);
    PlayTo(350);
    EXPECT_FALSE(overlay->controlMouseCursor);
    EXPECT_FALSE(engine::Cursor::IsVisible()) << "hidden after five idle seconds";
    overlay->controlMouseCursor = true;
    PlayTo(352);
    EXPECT_TRUE(engine::Cursor::IsVisible()) << "the overlay in charge shows it";
}

}  // namespace
}  // namespace holms
