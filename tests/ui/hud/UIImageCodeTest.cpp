/*
 * Drives a symbol-entry panel as a player would, one symbol at a time, and checks what it
 * announces, shows and clears. A full entry is judged inside the call that inserts its last
 * symbol: the panel sends an event to the state machine and raises a static event, so both are
 * checked without a frame. Sprites, the caret and the timed clearing are updated by frames, so
 * those checks come after a Step. The fixture records state machine events in heard and counts the
 * static events, which lets the tests check that each result is told once and in order.
 */
#include "ui/hud/UIImageCode.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Writes down the name of the state it is entered in. The heard pointer must be set before the
// state can be entered, as OnEnter uses it unchecked.
class RecordEvent : public engine::FsmStateAction
{
public:
    void OnEnter() override
    {
        heard->push_back(Fsm()->GetActiveStateName());
        Finish();
    }
    std::vector<std::string>* heard = nullptr;
};

class UIImageCodeTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* machineObject = engine::GameObject::Create("Puzzle");
        machine = machineObject->AddComponent<engine::StateMachine>();
        machine->startState = "Idle";
        machine->AddState("Idle");
        // A global transition leads to each of these states from an event of the same name, so the
        // recorded state names are also the events sent, in order. Idle has no recorder, so
        // starting the machine leaves heard empty.
        for (const char* name : {"CodeSuccess", "CodeFailed", "CodeReset"})
        {
            machine->AddState(name);
            machine->AddAction<RecordEvent>(name)->heard = &heard;
            machine->AddGlobalTransition(name, name);
        }
        // Three sprites make 0 to 2 the symbol values that have a picture of their own.
        for (int i = 0; i < 3; ++i)
            sprites.push_back(engine::Resources::CreateInstance<engine::Sprite>());
        auto* panelObject = engine::GameObject::Create("CodePanel");
        // The panel wakes only after its slots, sprites, solution and state machine are filled in.
        // Waking it earlier would let it see an empty code list.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<UIImageCode>();
        for (int i = 0; i < 6; ++i)
        {
            auto* slot = engine::GameObject::Create("Slot");
            // The slots stand 100 apart, so a caret x of 200 identifies slot 2. Their y of 7
            // differs from the caret's 30, which would expose a caret that copied y too.
            slot->AddComponent<engine::RectTransform>()->anchoredPosition = {100.0f * i, 7.0f};
            panel->codes.emplace_back(slot->AddComponent<engine::Image>());
        }
        for (engine::Sprite* sprite : sprites)
            panel->sprites.emplace_back(sprite);
        panel->code.assign(6, 0);
        panel->SUCCESS = {1, 2, 0, 2, 1, 1};
        auto* caretObject = engine::GameObject::Create("Caret");
        caret = caretObject->AddComponent<engine::RectTransform>();
        caret->anchoredPosition = {-5.0f, 30.0f};
        panel->caret = caret;
        auto* feedbackObject = engine::GameObject::Create("Wrong");
        feedback = feedbackObject->AddComponent<engine::Image>();
        feedbackObject->SetActive(false);
        panel->negativeFeedback = feedback;
        panel->targetFSM = machine;
        panelObject->SetActive(true);
        // The events are static and are heard from whichever panel raises them. The subscriptions
        // are kept as members so that they last for the test and end with the fixture.
        successes = UIImageCode::OnSuccessfulCode.Subscribe([this] { ++successCount; });
        failures = UIImageCode::OnFailedCode.Subscribe([this] { ++failCount; });
        Step();
    }

    // No frame passes between the symbols, so a test can read the result of the last one at once.
    void Enter(const std::vector<int>& values)
    {
        for (int v : values)
            panel->InsertValueAndStepCaret(v);
    }
    bool FeedbackShown() const { return feedback->GetGameObject()->GetActiveSelf(); }
    bool CaretShown() const { return caret->GetGameObject()->GetActiveSelf(); }

    engine::StateMachine* machine = nullptr;
    UIImageCode* panel = nullptr;
    engine::RectTransform* caret = nullptr;
    engine::Image* feedback = nullptr;
    std::vector<engine::Sprite*> sprites;
    std::vector<std::string> heard;
    int successCount = 0;
    int failCount = 0;
    engine::Subscription successes;
    engine::Subscription failures;
};

TEST_F(UIImageCodeTest, TheSolutionSendsSuccessOnceAndTheEntryClearsAfterTheResultTime)
{
    Enter({1, 2, 0, 2, 1, 1});
    EXPECT_EQ(heard, std::vector<std::string>{"CodeSuccess"});
    EXPECT_EQ(successCount, 1);
    EXPECT_EQ(failCount, 0);
    EXPECT_FALSE(FeedbackShown());
    Step();
    EXPECT_FALSE(CaretShown()) << "no caret over a complete entry";
    EXPECT_EQ(panel->codes[1].Get()->GetSprite(), sprites[2]) << "each slot shows its symbol";

    // With the Step above this makes 119 frames, just short of 2 s at 1/60 s each. The next two
    // reach 121, one more than needed, so rounding in the summed time cannot decide the test.
    Step(118);
    EXPECT_EQ(heard.size(), 1u) << "the result stays for two seconds";
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"CodeSuccess", "CodeReset"}));
    EXPECT_EQ(panel->caretPos, 0);
    EXPECT_EQ(panel->code, std::vector<int32_t>(6, 0));
    EXPECT_EQ(successCount, 1);
}

TEST_F(UIImageCodeTest, AWrongEntryShowsTheFeedbackUntilTheNextSymbolStartsAFreshEntry)
{
    // Only the last symbol differs from the solution, so the whole entry has to be compared, not
    // just its start.
    Enter({1, 2, 0, 2, 1, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"CodeFailed"});
    EXPECT_EQ(failCount, 1);
    EXPECT_TRUE(FeedbackShown());
    Step(60);
    EXPECT_TRUE(FeedbackShown());

    // One call does two things in order: it clears the failed entry, which hides the feedback and
    // sends CodeReset, and then stores the 2 in slot 0. That is why the caret is at 1 and not at
    // 0.
    panel->InsertValueAndStepCaret(2);
    EXPECT_FALSE(FeedbackShown());
    EXPECT_EQ(heard, (std::vector<std::string>{"CodeFailed", "CodeReset"}));
    EXPECT_EQ(panel->caretPos, 1);
    EXPECT_EQ(panel->code[0], 2);
    EXPECT_EQ(panel->code[5], 0);
    // The timer restarted with that symbol: an incomplete entry never clears by itself.
    Step(300);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UIImageCodeTest, AWrongEntryClearsItsFeedbackAfterTheResultTime)
{
    // These values equal a cleared entry, so completion has to follow from the number of symbols
    // inserted, not from values that changed.
    Enter({0, 0, 0, 0, 0, 0});
    Step(121);
    EXPECT_FALSE(FeedbackShown());
    EXPECT_EQ(heard.back(), "CodeReset");
}

TEST_F(UIImageCodeTest, TheCaretFollowsTheNextSlotAndBlinksByItsOnAndOffTimes)
{
    panel->caretOnOffTime = {0.25f, 0.5f};
    Enter({1, 1});
    Step();
    EXPECT_FLOAT_EQ(caret->anchoredPosition.x, 200.0f);
    EXPECT_FLOAT_EQ(caret->anchoredPosition.y, 30.0f) << "only x moves";
    // Restarts the blink cycle, so the frames below count from its beginning.
    panel->timer = 0.0f;
    std::vector<bool> shown;
    // Entry i is taken after i + 1 frames. The caret is on up to frame 15 (0.25 s) and off up to
    // frame 45 (0.75 s). Indexes 14 and 44 fall exactly on the changes, where rounding decides, so
    // the checks use their neighbours 13, 15, 43 and 45.
    for (int i = 0; i < 47; ++i)
    {
        Step();
        shown.push_back(CaretShown());
    }
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[13]);
    EXPECT_FALSE(shown[15]) << "off after a quarter second";
    EXPECT_FALSE(shown[43]);
    EXPECT_TRUE(shown[45]) << "on again after three quarters";
}

TEST_F(UIImageCodeTest, SymbolValuesOutsideTheListShowTheNearestSymbol)
{
    // Values are clamped for display to the ends of the sprite list: -4 shows sprite 0 and 9 shows
    // sprite 2.
    Enter({-4, 9});
    Step();
    EXPECT_EQ(panel->codes[0].Get()->GetSprite(), sprites[0]);
    EXPECT_EQ(panel->codes[1].Get()->GetSprite(), sprites[2]);
}

TEST_F(UIImageCodeTest, AnEntryListOfAnotherLengthIsReportedAndMadeOnePerSlot)
{
    engine::test::LogCapture log;
    auto* object = engine::GameObject::Create("Loose");
    object->SetActive(false);
    // The code list is left empty on purpose, and this panel also has no sprites, caret, feedback
    // or state machine. Activation has to give it one value per slot before anything can be
    // inserted.
    auto* loose = object->AddComponent<UIImageCode>();
    for (int i = 0; i < 2; ++i)
        loose->codes.emplace_back(engine::GameObject::Create("Slot")->AddComponent<engine::Image>());
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "UIImageCode on Loose has 0 entered values for 2 slots; using one per slot"));
    // With no sprites to clamp to, 3 and 4 still match the solution, so the values are compared as
    // entered.
    loose->SUCCESS = {3, 4};
    loose->InsertValueAndStepCaret(3);
    loose->InsertValueAndStepCaret(4);
    EXPECT_EQ(successCount, 1) << "without a state machine only the static event tells";
}

}  // namespace
}  // namespace holms
