/*
 * Checks the input manager's blocking, focus and normalising on their own, without a level or
 * stepped frames, because the effects happen within the calls themselves. The fixture creates one
 * manager and records each set of reasons raised through the static blocking event, so tests can
 * compare the whole history of changes.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "input/InputManager.h"
#include "tests/support/EngineTest.h"

using holms::InputManager;
using Reason = holms::InputManager::BlockReason;

namespace
{
// Shows the scrub record that focus changes reset.
class ProbedInputManager : public InputManager
{
public:
    bool WasInputting() const { return wasInputting; }
    void SetWasInputting(bool value) { wasInputting = value; }
};

class InputManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        input = engine::GameObject::Create("Input")->AddComponent<ProbedInputManager>();
        // Subscribed before the test body runs, so `raised` holds each change from the first one
        // on.
        changes =
            InputManager::OnBlockingChanged.Subscribe([this](Reason reason) { raised.push_back(reason); });
    }

    ProbedInputManager* input = nullptr;
    engine::Subscription changes;
    std::vector<Reason> raised;
};
}  // namespace

TEST_F(InputManagerTest, ReasonsAreBitsNotCounts)
{
    input->BlockInput(Reason::CINEMATIC);
    input->BlockInput(Reason::CINEMATIC);
    // Blocking twice sets the same bit twice, so a single unblock clears it. Callers that share a
    // reason can therefore release each other's block.
    input->UnblockInput(Reason::CINEMATIC);
    EXPECT_FALSE(input->IsBlocked());

    input->BlockInput(Reason::CINEMATIC);
    input->BlockInput(Reason::FOCUS);
    input->UnblockInput(Reason::CINEMATIC);
    EXPECT_TRUE(input->IsBlocked());
    EXPECT_EQ(input->GetBlocked(), Reason::FOCUS);
    EXPECT_TRUE(InputManager::IsInputBlocked());
    input->UnblockInput(Reason::FOCUS);
    EXPECT_FALSE(InputManager::IsInputBlocked());
}

TEST_F(InputManagerTest, EveryChangeRaisesTheWholeNewSet)
{
    input->BlockInput(Reason::FOCUS);
    input->BlockInput(Reason::FOCUS);
    input->BlockInput(Reason::MENU);
    input->UnblockInput(Reason::KEYPAD);
    input->ResetInputBlock();
    // Five calls give five events, even for the repeated FOCUS and for KEYPAD, which was not set.
    // Listeners must expect an event whose set equals the last one.
    EXPECT_EQ(raised, (std::vector<Reason>{Reason::FOCUS, Reason::FOCUS, Reason::FOCUS | Reason::MENU,
                                           Reason::FOCUS | Reason::MENU, Reason::NONE}));
}

TEST_F(InputManagerTest, OnlyTheFirstBlockStopsTheScrub)
{
    input->currentInputSpeed(1.5f);
    InputManager::inactionTimer = 12.0f;
    // Going from unblocked to blocked zeroes the speed and the inaction timer.
    input->BlockInput(Reason::CINEMATIC);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(InputManager::inactionTimer, 0.0f);

    input->currentInputSpeed(0.5f);
    InputManager::inactionTimer = 3.0f;
    // With CINEMATIC already set, adding a reason leaves both values alone, so a speed written
    // during a block survives it.
    input->BlockInput(Reason::FOCUS);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(InputManager::inactionTimer, 3.0f);
}

TEST_F(InputManagerTest, LosingFocusStopsTheScrubAndGainingItForgetsTheInput)
{
    input->isFocused(true);
    input->SetWasInputting(true);
    input->currentInputSpeed(2.0f);
    // Setting the focus to the value it already has does nothing, so the scrub record stays.
    input->isFocused(true);
    EXPECT_TRUE(input->WasInputting());

    // Losing focus zeroes the speed but keeps the record; the record is cleared only when focus
    // comes back.
    input->isFocused(false);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 0.0f);
    EXPECT_TRUE(input->WasInputting());
    input->isFocused(true);
    EXPECT_FALSE(input->WasInputting());
}

TEST_F(InputManagerTest, DestroyingTheManagerReleasesEveryBlock)
{
    input->BlockInput(Reason::CINEMATIC | Reason::MENU);
    raised.clear();
    // Both reasons go in a single event with the empty set. `input` points to a destroyed object
    // from here on, so only static queries follow.
    engine::Object::DestroyImmediate(input->GetGameObject());
    EXPECT_EQ(raised, (std::vector<Reason>{Reason::NONE}));
    EXPECT_FALSE(InputManager::IsInputBlocked());
    EXPECT_FALSE(InputManager::HasInstance());
}

TEST_F(InputManagerTest, NormalisedInputUsesTheSpeedOfItsDirection)
{
    // Forward values are divided by 1.5 and backward ones by 2.5, then clamped: 0.75 / 1.5 = 0.5,
    // 3 / 1.5 = 2 becomes 1, and -1.25 / 2.5 = -0.5.
    EXPECT_FLOAT_EQ(input->GetNormalisedInput(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(input->GetNormalisedInput(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(input->GetNormalisedInput(-1.25f), -0.5f);
    EXPECT_FLOAT_EQ(input->GetNormalisedInput(-9.0f), -1.0f);
    input->currentInputSpeed(-2.5f);
    EXPECT_FLOAT_EQ(input->GetCurrentInputStrength(), -1.0f);
}
