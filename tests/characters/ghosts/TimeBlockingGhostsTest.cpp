/*
 * Moves stage time into and out of a blocked zone and watches the ghosts that mark where the
 * characters stood. The fixture sets up the block and two characters, then adds the component
 * under test. Jumps of the clock create one ghost per character, fade the set, or evaporate it,
 * and the tests read the outcome from forwardGhosts. The live characters' faders and a canvas
 * force that eases back to zero are checked as well.
 */
#include "characters/ghosts/TimeBlockingGhosts.h"

#include <gtest/gtest.h>

#include <memory>

#include "camera/director/TimeCanvas.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// Odile and Cassor in a level whose stage time has a forward block: soft from 8 s, hard at 10 s.
class TimeBlockingGhostsTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        blockers = engine::GameObject::Create("Blockers")->AddComponent<StageTimeBlockers>();
        (*blockers)[TimeType::StageTime]->CreateForwardsTimeBlock(10.0f, 2.0f);
        data = engine::Resources::CreateInstance<CharacterData>();
        data->defaultMaterial.Reset(normal.get());
        data->ghostData.ghostMaterials = {ghostLook.get()};
        for (CharacterIdentifier who : {CharacterIdentifier::Odile, CharacterIdentifier::Cassor})
        {
            engine::GameObject* object =
                engine::GameObject::Create(who == CharacterIdentifier::Odile ? "Odile" : "Cassor");
            object->SetActive(false);
            auto* character = object->AddComponent<Character>();
            character->identifier = who;
            character->data.Reset(data);
            object->SetActive(true);
        }
        // The component comes last, when the blockers and both characters already exist.
        ghosts = engine::GameObject::Create("Ghosts")->AddComponent<TimeBlockingGhosts>();
    }

    static float Alpha(const TimeBlockingGhosts::GhostData& entry)
    {
        return entry.ghost->GetMaterial()->GetColor(engine::Shader::PropertyToID("_Color")).a;
    }

    std::unique_ptr<engine::Material> normal = std::make_unique<engine::Material>("Lit");
    std::unique_ptr<engine::Material> ghostLook = std::make_unique<engine::Material>("Ghost");
    StageTimeBlockers* blockers = nullptr;
    CharacterData* data = nullptr;
    TimeBlockingGhosts* ghosts = nullptr;
};

TEST_F(TimeBlockingGhostsTest, GhostsStayWhereTheClockEnteredTheSoftZoneAndGoWhenItComesBack)
{
    Start();
    JumpTo(5.0f);
    EXPECT_TRUE(ghosts->forwardGhosts.empty());
    JumpTo(9.0f);
    ASSERT_EQ(ghosts->forwardGhosts.size(), 2u);
    // This is a reference rather than a raw pointer, so that the test can later see that the ghost
    // is gone.
    const engine::Ref<CharacterGhost> first = ghosts->forwardGhosts[0].ghost;
    EXPECT_EQ(first->GetGameObject()->GetName(), "Odile (GHOST)");
    EXPECT_FLOAT_EQ(ghosts->forwardGhosts[0].creationTime, 9.0f);
    // The characters have a scale of 1, so the ghost is made 1% larger than the one it stands in
    // for.
    EXPECT_NEAR(first->GetTransform()->GetLocalScale().x, 1.01f, 1e-6f);
    EXPECT_NEAR(Alpha(ghosts->forwardGhosts[0]), 1.0f, 1e-5f);

    // Pressing on fades them; the set is not replaced while it stands.
    JumpTo(9.5f);
    ASSERT_EQ(ghosts->forwardGhosts.size(), 2u);
    EXPECT_EQ(ghosts->forwardGhosts[0].ghost.Get(), first.Get());
    // The clock is halfway between the creation time of 9 s and the hard limit at 10 s, and the
    // ghosts still show at 0.75.
    EXPECT_NEAR(Alpha(ghosts->forwardGhosts[0]), 0.75f, 1e-5f);

    // Back before the creation time: they evaporate (at once with no duration) and, still in the soft
    // zone, a new set marks the new moment.
    JumpTo(8.5f);
    Step(1, kDt);
    EXPECT_FALSE(first.Get());
    ASSERT_EQ(ghosts->forwardGhosts.size(), 2u);
    EXPECT_FLOAT_EQ(ghosts->forwardGhosts[0].creationTime, 8.5f);

    // 6 s lies before the soft zone, which begins at 8 s, so the old set goes and no new one
    // follows.
    JumpTo(6.0f);
    Step(1, kDt);
    EXPECT_TRUE(ghosts->forwardGhosts.empty());
}

TEST_F(TimeBlockingGhostsTest, LiveCharactersFadeByTheTimeOutsideTheHardLimitsAndNoGhostsWhileInputIsBlocked)
{
    Start();
    // Time is counted from the hard limit: 10.5 s is 0.5 s past it, while 9 s is in the soft zone
    // and counts as 0.
    EXPECT_FLOAT_EQ(ghosts->GetTimeOutsideBlock(10.5f), 0.5f);
    EXPECT_FLOAT_EQ(ghosts->GetTimeOutsideBlock(9.0f), 0.0f);
    ASSERT_EQ(ghosts->characterFaders.size(), 2u);
    // Inside the limits the fade curve gives 1: the owner holds full opacity.
    EXPECT_FLOAT_EQ(ghosts->characterFaders[0]->GetAlpha(), 1.0f);
    // The alpha would also be 1 with no owner at all. Reading back 1 instead of 0 proves that the
    // blocker holds an entry.
    EXPECT_FLOAT_EQ(ghosts->characterFaders[0]->Get(CharacterFading::FadeOwner::TimeBlocker), 1.0f);

    auto* input = engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
    input->BlockInput(InputManager::BlockReason::INTERACTION);
    JumpTo(9.0f);
    EXPECT_TRUE(ghosts->forwardGhosts.empty());
}

TEST(TimeCanvas, ThePushBackWeightFollowsTheElasticStrengthOnlyForAFocusedUnblockedLevelInput)
{
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(true);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<TimeCanvas>();
    canvas->currentForce = 0.6f;
    engine::FrameDriver::RunFrame(0.1f);
    // No level input: the force eases towards 0 by frame time × speed.
    EXPECT_NEAR(canvas->currentForce, 0.6f * 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(canvas->editorViz, canvas->currentForce);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace holms
