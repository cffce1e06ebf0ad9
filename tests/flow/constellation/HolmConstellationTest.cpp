/*
 * Runs the change from one level to the next over scenes of a test catalogue: Memory_One with
 * levels A and B and snapshot S1, Memory_Two with C, D and S2. TriggerConstellationSequence marks
 * the level complete and starts the animation, AllowUnloadLevel unloads the old level and begins
 * loading the next, and FinishedConstellationAnimation or AllowLoadNextLevel lets that one
 * activate. The fixture writes constellation events and scene events into one record, so their
 * order can be compared. Other tests cover when the constellation is shown, its lighting and the
 * resolve button.
 */
#include "flow/constellation/HolmConstellation.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/constellation/AnimTriggers.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "tests/flow/AnimatorTestSupport.h"
#include "tests/flow/scenes/LoadingTestWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/PressAndHoldButton.h"

using holms::HolmConstellation;
using State = HolmConstellation::State;
using LoadState = HolmConstellation::LoadState;

namespace
{
// The same hashes serve two ends: SetUp writes some of them into the scene text as numbers, and
// the tests read the animators with them.
const int32_t kLevel = engine::Animator::StringToHash("ConstellationLevel");
const int32_t kRemaining = engine::Animator::StringToHash("LevelsRemaining");
const int32_t kBegin = engine::Animator::StringToHash("BeginTransition");
const int32_t kFromMap = engine::Animator::StringToHash("FromMap");
const int32_t kExplode = engine::Animator::StringToHash("Explode");

// The constellation scene of each memory of the test catalogue: the constellation alone, with the
// parameter hashes its animator is given below.
const char* const kConstellationScene = R"({"objects": [{"name": "Constellation", "components": [
    {"type": "HolmConstellation", "fields": {
        "intConstellationLevel": %LEVEL%, "beginHolmTransition": %BEGIN%, "triggerFromMap": %FROMMAP%}}]}]})";

// A level scene with its act manager.
const char* const kLevelScene = R"({"objects": [{"name": "Acts", "components": [{"type": "ActManager"}]}]})";

// Both level integers are declared on every animator made here. Callers name only the triggers,
// which differ between the constellation and its snapshot.
engine::Animator* AddAnimator(engine::GameObject* object, const std::vector<std::string>& triggers)
{
    flowtest::AnimatorParameters parameters = {{"ConstellationLevel", engine::AnimatorParameterType::Int},
                                               {"LevelsRemaining", engine::AnimatorParameterType::Int}};
    for (const auto& trigger : flowtest::Parameters(triggers, engine::AnimatorParameterType::Trigger))
        parameters.push_back(trigger);
    return flowtest::AddAnimator(object, parameters);
}

class HolmConstellationTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        std::string scene = kConstellationScene;
        // The second argument of each replace is the length of the placeholder: 7 characters for
        // %LEVEL% and %BEGIN%, 9 for %FROMMAP%. A renamed placeholder needs its length changed as
        // well, or a piece of it stays behind in the JSON.
        scene.replace(scene.find("%LEVEL%"), 7, std::to_string(kLevel));
        scene.replace(scene.find("%BEGIN%"), 7, std::to_string(kBegin));
        scene.replace(scene.find("%FROMMAP%"), 9, std::to_string(kFromMap));
        WriteScene("Memory_One", scene);
        WriteScene("Memory_Two", scene);
        for (const char* name : {"Holm_A", "Holm_B", "Holm_S1", "Holm_C", "Holm_D", "Holm_S2"})
            WriteScene(name, kLevelScene);

        // The game state follows the announcements, and its wake loads the save data.
        auto* state = engine::GameObject::Create("GameState");
        // Inactive until the level list is assigned, because switching the object on is what wakes
        // the manager.
        state->SetActive(false);
        state->AddComponent<holms::GameStateManager>()->levelSequenceList = catalogue->list;
        state->SetActive(true);

        HolmConstellation::OnLoadedNewHolm.Add(
            owner(),
            [this](holms::HolmData* holm, LoadState how)
            {
                record.push_back("announce " + Name(holm) + " " + std::string(engine::EnumToName(how)));
                // Taken inside the callback, since the active scene may have changed again by the
                // time a test looks at it.
                activeAtAnnounce = engine::SceneManager::GetActiveScene().GetName();
            });
        HolmConstellation::OnBeganConstellationTransition.Add(
            owner(), [this](holms::HolmData* holm) { record.push_back("began " + Name(holm)); });
        // Scene events share the record with the constellation's own, so a test can check that the
        // old level is unloaded before the next one loads, and that the announcement comes last.
        engine::SceneManager::sceneUnloaded.Add(
            owner(), [this](engine::Scene scene) { record.push_back("unloaded " + scene.GetName()); });
        engine::SceneManager::sceneLoaded.Add(owner(), [this](engine::Scene scene, engine::LoadSceneMode)
                                              { record.push_back("loaded " + scene.GetName()); });
    }

    static std::string Name(const holms::HolmData* holm) { return holm ? holm->holmName : "none"; }

    /// Opens a memory's constellation with one of its levels, as the loading screen leaves them, and
    /// runs the frames until both have started. The record starts empty after it.
    HolmConstellation* Open(const std::string& memory, const std::string& level)
    {
        engine::SceneLoader::LoadScene(memory, engine::LoadSceneMode::Additive);
        engine::SceneLoader::LoadScene(level, engine::LoadSceneMode::Additive);
        Step();
        HolmConstellation* constellation = HolmConstellation::instance();
        EXPECT_NE(constellation, nullptr);
        // The ASSERT macros need a function that returns void, so this helper returns null by hand
        // and the callers stop with their own ASSERT_NE.
        if (!constellation)
            return nullptr;
        // The animators are attached only after the scene has been stepped once. A test that needs
        // them when the constellation starts has to build the constellation in code instead.
        animator = AddAnimator(constellation->GetGameObject(), {"BeginTransition", "FromMap"});
        constellation->animator = animator;
        auto* snapshot = engine::GameObject::Create("Snapshot");
        // The snapshot object goes into the memory's scene, which stays open during a transition.
        // In the level's scene it would disappear with the unload.
        engine::SceneManager::MoveGameObjectToScene(snapshot, constellation->GetGameObject()->GetScene());
        snapshotAnimator = AddAnimator(snapshot, {"Explode", "FromMap"});
        constellation->snapshotAnimator = snapshotAnimator;
        Step();
        return constellation;
    }

    /// Frames until the transition has announced the next level (at most `limit`).
    int RunTransition(HolmConstellation* constellation, int limit = 120)
    {
        int frames = 0;
        // The frame limit turns a transition that never ends into a failed check instead of an
        // endless loop.
        while (constellation->IsLoadingLevel() && frames < limit)
        {
            Step();
            ++frames;
        }
        EXPECT_FALSE(constellation->IsLoadingLevel())
            << "the transition did not end in " << limit << " frames";
        return frames;
    }

    static bool IsOpen(const std::string& scene)
    {
        return engine::SceneManager::GetSceneByName(scene).IsLoaded();
    }

    static holms::GameProgression& Progress()
    {
        return holms::Progression::activePlayerData().gameProgression;
    }

    // One line per event in order of arrival, such as "loaded Memory_Two" or "announce C Direct".
    std::vector<std::string> record;
    std::string activeAtAnnounce;
    engine::Animator* animator = nullptr;
    engine::Animator* snapshotAnimator = nullptr;
};
}  // namespace

TEST_F(HolmConstellationTest, ALevelOpenedDirectlyIsAnnouncedOnceAndSetsTheAnimatorLevel)
{
    engine::SceneLoader::LoadScene("Memory_One", engine::LoadSceneMode::Additive);
    engine::SceneLoader::LoadScene("Holm_B", engine::LoadSceneMode::Additive);
    Step(3);
    const std::vector<std::string> announced = {"announce B Direct"};
    std::vector<std::string> announcements;
    // Scene loads are in the record too and are not of interest here. Comparing the whole filtered
    // list also catches a second announcement in the three frames.
    for (const std::string& entry : record)
        if (entry.rfind("announce", 0) == 0)
            announcements.push_back(entry);
    EXPECT_EQ(announcements, announced);
    EXPECT_EQ(holms::GameStateManager::state(), holms::GameStateManager::State::Holm);
    // B is the second level of its memory and gives 1 here, while the animator's
    // ConstellationLevel is already 1 for A, the first. The two numbers must not be mixed up.
    EXPECT_EQ(HolmConstellation::GetConstellationLevel(), 1);
    EXPECT_FALSE(HolmConstellation::IsInSnapshot());
}

TEST_F(HolmConstellationTest, WithNoOpenLevelTheLevelLastRequestedIsAnnounced)
{
    // Set before the scene loads, because the constellation looks for a level when it starts and
    // falls back to this request when none is open.
    holms::GameLoadingScreen::SetLastHolmRequested(catalogue->c);
    engine::SceneLoader::LoadScene("Memory_Two", engine::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(record, (std::vector<std::string>{"loaded Memory_Two", "announce C Direct"}));
}

TEST_F(HolmConstellationTest, WithNoOpenLevelAndNoneRequestedNothingIsAnnounced)
{
    engine::SceneLoader::LoadScene("Memory_Two", engine::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(record, (std::vector<std::string>{"loaded Memory_Two"}))
        << "no open level and none requested: nothing is announced";
}

TEST_F(HolmConstellationTest,
       ALevelToLevelTransitionSavesUnloadsTheOldLevelBeforeLoadingTheNextAndAnnouncesIt)
{
    HolmConstellation* constellation = Open("Memory_Two", "Holm_C");
    ASSERT_NE(constellation, nullptr);
    // Opening the scenes has recorded loads and an announcement; they are dropped so that the list
    // begins with the transition.
    record.clear();
    engine::test::LogCapture log;

    // This call does the bookkeeping and starts the animation, but loads nothing: the state stays
    // NONE until the animation calls AllowUnloadLevel.
    constellation->TriggerConstellationSequence();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "TriggerConstellationSequence(Constellation)"));
    EXPECT_EQ(record, (std::vector<std::string>{"began C"}));
    EXPECT_EQ(Progress().HighestLevelCompleted(),
              static_cast<int32_t>(holms::HolmID::S02G1_Backyard_JumperIntro))
        << "the finished level is marked complete";
    EXPECT_EQ(holms::GameStateManager::state(), holms::GameStateManager::State::Constellation);
    EXPECT_TRUE(animator->GetBool(kBegin)) << "the transition animation is started";
    EXPECT_EQ(constellation->currentState(), State::NONE);

    // State, next level and the hold on bundle unloads are all in place when the call returns,
    // before any frame runs. The memory's scene is made the active one at this point, since the
    // level's scene is about to go.
    constellation->AllowUnloadLevel();
    EXPECT_EQ(constellation->currentState(), State::UnloadingOldLevel);
    EXPECT_EQ(constellation->loadingNextHolm(), catalogue->d);
    EXPECT_FALSE(holms::ContentBundleManager::m_AllowBundleUnloads);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Memory_Two");
    // The animation may call it again; the running transition is kept.
    constellation->AllowUnloadLevel();

    // However long the animation takes, the next level stays held back.
    std::vector<State> states;
    // The list takes a state only when it differs from the last one. Ninety frames thus shrink to
    // two entries, and a step back to an earlier state would show up as a third.
    for (int frame = 0; frame < 90; ++frame)
    {
        Step();
        if (states.empty() || states.back() != constellation->currentState())
            states.push_back(constellation->currentState());
        EXPECT_FALSE(holms::ContentBundleManager::m_AllowBundleUnloads);
    }
    EXPECT_EQ(states, (std::vector<State>{State::UnloadingOldLevel, State::Loading}));
    EXPECT_FALSE(IsOpen("Holm_C"));
    EXPECT_FALSE(IsOpen("Holm_D")) << "the next level does not activate before it is allowed";
    EXPECT_EQ(record, (std::vector<std::string>{"began C", "unloaded Holm_C"}));

    // The finished pair may be null and is then logged as such. The call still opens the gate, and
    // only now can Holm_D activate.
    constellation->FinishedConstellationAnimation(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "FinishedConstellationAnimation(null)"));
    RunTransition(constellation);
    EXPECT_EQ(record, (std::vector<std::string>{"began C", "unloaded Holm_C", "loaded Holm_D",
                                                "announce D InSequence"}));
    // Objects are created in the active scene, so whoever answers the announcement by creating
    // some needs the new level to be active already.
    EXPECT_EQ(activeAtAnnounce, "Holm_D") << "announced after the new level became the active scene";
    EXPECT_EQ(constellation->currentState(), State::NONE);
    EXPECT_TRUE(holms::ContentBundleManager::m_AllowBundleUnloads);
    EXPECT_EQ(holms::GameStateManager::state(), holms::GameStateManager::State::Holm);
    EXPECT_EQ(holms::GameStateManager::currentHolm(), catalogue->d);

    // The finished level reaches the saved document.
    Step(150);
    // The progress changed in memory at once, but the save is looked for only after 150 more
    // frames. 2010 is the number of the level id checked above; if that id's value changes, this
    // text must change with it.
    EXPECT_NE(engine::PlayerPrefs::GetString("SaveData").find("\"highestLevelCompleted\":2010"),
              std::string::npos)
        << engine::PlayerPrefs::GetString("SaveData");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
}

TEST_F(HolmConstellationTest, AfterTheLastLevelOfAMemoryItsSnapshotLoadsWhenTheAnimationAllowsIt)
{
    HolmConstellation* constellation = Open("Memory_Two", "Holm_D");
    ASSERT_NE(constellation, nullptr);
    record.clear();

    constellation->TriggerConstellationSequence();
    constellation->AllowUnloadLevel();
    EXPECT_EQ(constellation->loadingNextHolm(), catalogue->s2);
    // Thirty frames are enough for the unload to finish, so the transition is now waiting in
    // Loading.
    Step(30);
    EXPECT_EQ(constellation->currentState(), State::Loading);

    animator->ClearRequests();
    // The same call that lets an ordinary level in. Because a snapshot comes next it fires Explode
    // and sets the animator for S2 instead, and the gate stays shut.
    constellation->FinishedConstellationAnimation(nullptr);
    EXPECT_TRUE(snapshotAnimator->GetBool(kExplode)) << "the snapshot explodes";
    // S2 comes third in its memory, after C and D, so the animator counts it as 3.
    EXPECT_EQ(animator->GetInteger(kLevel), 3);
    EXPECT_EQ(animator->GetInteger(kRemaining), catalogue->s2->CountRemainingLevelsInSequence());
    Step(60);
    EXPECT_FALSE(IsOpen("Holm_S2")) << "before a snapshot, the star's end does not let the level in";
    EXPECT_FALSE(constellation->isAllowingActivation());

    // Before a snapshot this is the call that opens the gate; without it the transition would stay
    // in Loading.
    constellation->AllowLoadNextLevel();
    RunTransition(constellation);
    EXPECT_EQ(record, (std::vector<std::string>{"began D", "unloaded Holm_D", "loaded Holm_S2",
                                                "announce S2 InSequence"}));
    EXPECT_EQ(holms::GameStateManager::state(), holms::GameStateManager::State::Snapshot);
}

TEST_F(HolmConstellationTest, TheLevelBeforeAListedSnapshotStreamsItInAndTheSnapshotHasNoNextLevel)
{
    HolmConstellation* constellation = Open("Memory_One", "Holm_B");
    ASSERT_NE(constellation, nullptr);
    constellation->TriggerConstellationSequence();
    constellation->AllowUnloadLevel();
    EXPECT_EQ(constellation->loadingNextHolm(), catalogue->s1);
    // Given straight after the unload was allowed, with no frame between. The permission has to be
    // remembered until the next level is ready, since Holm_B is still on its way out.
    constellation->AllowLoadNextLevel();
    RunTransition(constellation);
    EXPECT_TRUE(IsOpen("Holm_S1"));
    EXPECT_TRUE(HolmConstellation::IsInSnapshot());

    // Nothing follows a snapshot listed last: rather than stream in nothing and stay in the
    // constellation for good, the game goes back to the map.
    engine::test::LogCapture log;
    constellation->AllowUnloadLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "S1 has no next level in MemoryData_One: going to the overworld map"))
        << log.Describe();
    // The constellation starts no load of its own in this case. The way to the map belongs to the
    // loading screen, which is why the last check asks that class.
    EXPECT_FALSE(constellation->IsLoadingLevel());
    EXPECT_TRUE(IsOpen("Holm_S1")) << "the open level stays until the map's load replaces it";
    EXPECT_TRUE(holms::GameLoadingScreen::IsLoadingIntoOverworld());
}

TEST_F(HolmConstellationTest, TheConstellationIsShownAroundALevelsIntroAndEndAndThroughoutASnapshot)
{
    HolmConstellation* constellation = Open("Memory_One", "Holm_A");
    ASSERT_NE(constellation, nullptr);
    engine::GameObject* object = constellation->GetGameObject();
    holms::ActManager* acts = holms::ActManager::instance();
    ASSERT_NE(acts, nullptr);
    struct Case
    {
        holms::Act act;
        bool shown;
    };
    // Hidden and shown acts are mixed so that both LevelOuttro and LevelIntro come right after an
    // act that hides the object. Each of them must therefore switch it on again and cannot pass by
    // leaving it as it was.
    for (const Case c :
         {Case{holms::Act::Act1, false}, Case{holms::Act::Act4, false}, Case{holms::Act::LevelOuttro, true},
          Case{holms::Act::Act6, false}, Case{holms::Act::LevelIntro, true}})
    {
        SCOPED_TRACE(std::string(engine::EnumToName(c.act)));
        acts->SetAct(c.act);
        EXPECT_EQ(object->GetActiveSelf(), c.shown);
    }

    // Shown again at the level's end, it sets the animator for the level once more.
    acts->SetAct(holms::Act::Act2);
    animator->ClearRequests();
    acts->SetAct(holms::Act::LevelOuttro);
    EXPECT_EQ(animator->GetInteger(kLevel), 1) << "A is the first of two ordinary levels";
    // B and S1 still follow A, so the snapshot counts among the remaining levels.
    EXPECT_EQ(animator->GetInteger(kRemaining), 2);
}

TEST_F(HolmConstellationTest, ASnapshotOpenedFromTheMapKeepsItsConstellationShownAndTriggersTheMapEntry)
{
    // The constellation is made in code here, so that its animators are there when it starts.
    WriteScene("Memory_One");
    engine::SceneLoader::LoadScene("Memory_One", engine::LoadSceneMode::Additive);
    engine::SceneLoader::LoadScene("Holm_S1", engine::LoadSceneMode::Additive);
    Step();
    // Built while inactive, so that waking comes only after the animators and fields are in place.
    // The map entry fires its triggers at the start, and an animator added later would miss them.
    auto* object = engine::GameObject::Create("Constellation");
    object->SetActive(false);
    engine::SceneManager::MoveGameObjectToScene(object, engine::SceneManager::GetSceneByName("Memory_One"));
    animator = AddAnimator(object, {"BeginTransition", "FromMap"});
    auto* snapshot = engine::GameObject::Create("Snapshot");
    engine::SceneManager::MoveGameObjectToScene(snapshot, object->GetScene());
    snapshotAnimator = AddAnimator(snapshot, {"Explode", "FromMap"});
    auto* constellation = object->AddComponent<HolmConstellation>();
    // These hashes come from the scene text in other tests and are set by hand here. The one for
    // BeginTransition is left out because no transition is started.
    constellation->intConstellationLevel = kLevel;
    constellation->triggerFromMap = kFromMap;
    constellation->snapshotAnimator = snapshotAnimator;
    object->SetActive(true);
    EXPECT_EQ(constellation->animator.Get(), animator) << "the animator on the same object";
    Step();

    EXPECT_TRUE(HolmConstellation::IsInSnapshot());
    EXPECT_TRUE(animator->GetBool(kFromMap));
    EXPECT_TRUE(snapshotAnimator->GetBool(kFromMap));
    EXPECT_EQ(animator->GetInteger(kLevel), 3);
    // Act2 hides the constellation in an ordinary level, so staying visible here is due to the
    // snapshot.
    holms::ActManager::instance()->SetAct(holms::Act::Act2);
    EXPECT_TRUE(object->GetActiveSelf()) << "a snapshot is played inside its constellation";
}

TEST_F(HolmConstellationTest, TheSceneLightingInForceBeforeTheUnloadIsAppliedAgainAfterIt)
{
    HolmConstellation* constellation = Open("Memory_Two", "Holm_C");
    ASSERT_NE(constellation, nullptr);
    auto* lights = engine::GameObject::Create("Lighting");
    // The controller must sit in the memory's scene. In the level's scene it would be unloaded
    // together with Holm_C and would not be there to apply its settings again.
    engine::SceneManager::MoveGameObjectToScene(lights, constellation->GetGameObject()->GetScene());
    auto* settings = engine::Resources::CreateInstance<holms::SceneLightingSettings>();
    settings->fog = true;
    settings->fogDensity = 0.25f;
    lights->AddComponent<holms::SceneLightingController>()->settingsA = settings;
    // Past the controller's own second application.
    Step(5);
    // Confirms the starting point: had the controller never applied its settings, the comparison
    // after the unload would prove nothing.
    ASSERT_FLOAT_EQ(engine::RenderSettings::Get().fogDensity, 0.25f);

    constellation->TriggerConstellationSequence();
    constellation->AllowUnloadLevel();
    // What the old level's own look left behind, as its scene goes.
    engine::RenderSettings::Get().fogDensity = 0.9f;
    engine::RenderSettings::Get().fog = false;
    // Stops at the first frame that has left the unloading state. The memory's look must already
    // be back by then and not only when the next level arrives.
    while (constellation->currentState() == State::UnloadingOldLevel)
        Step();
    EXPECT_FLOAT_EQ(engine::RenderSettings::Get().fogDensity, 0.25f);
    EXPECT_TRUE(engine::RenderSettings::Get().fog);
}

TEST_F(HolmConstellationTest, HoldingTheResolveButtonReportsTheFractionAndResolvesOnceOnlyInASnapshot)
{
    // Replaces the scene that SetUp wrote with an empty one, so the constellation built below is
    // the only one.
    WriteScene("Memory_One");
    engine::SceneLoader::LoadScene("Memory_One", engine::LoadSceneMode::Additive);
    engine::SceneLoader::LoadScene("Holm_B", engine::LoadSceneMode::Additive);
    Step();
    auto* object = engine::GameObject::Create("Constellation");
    object->SetActive(false);
    engine::SceneManager::MoveGameObjectToScene(object, engine::SceneManager::GetSceneByName("Memory_One"));
    auto* button = object->AddComponent<holms::PressAndHoldButton>();
    button->holdDuration(0.5f);
    auto* constellation = object->AddComponent<HolmConstellation>();
    object->SetActive(true);
    Step();
    // The button was never assigned, so the constellation must have found it while waking. The
    // flag in the next line was not set here either.
    EXPECT_EQ(constellation->resolveConstellationButton.Get(), button) << "the button on the same object";
    EXPECT_TRUE(button->disableInteractionWhenInputManagerBlocked);

    std::vector<float> fractions;
    int resolves = 0;
    HolmConstellation::OnSnapshotResolutionChanged.Add(owner(),
                                                       [&fractions](float f) { fractions.push_back(f); });
    HolmConstellation::OnSnapshotResolve.Add(owner(), [&resolves] { ++resolves; });

    // In an ordinary level the button is not offered.
    holms::ActManager::instance()->SetAct(holms::Act::LevelOuttro);
    EXPECT_FALSE(button->IsInteractable());
    button->fakeInputDown = true;
    // Sixty frames are a full second, twice the hold time. If the button were live in an ordinary
    // level, the resolve would have fired by now.
    Step(60);
    EXPECT_TRUE(fractions.empty());
    EXPECT_EQ(resolves, 0);

    // In the snapshot it is.
    (void)engine::SceneManager::UnloadSceneAsync("Holm_B");
    // Holm_B has to be gone before the snapshot opens, so that only one level is open for the
    // constellation to go by.
    Step();
    engine::SceneLoader::LoadScene("Holm_S1", engine::LoadSceneMode::Additive);
    Step();
    holms::ActManager::instance()->SetAct(holms::Act::Act1);
    EXPECT_TRUE(button->IsInteractable());
    // The input is still held down from the ordinary level, so the hold begins by itself once the
    // button is offered. Half a second takes 30 frames; the 15 extra ones show that holding on
    // does not resolve again.
    Step(45);
    EXPECT_EQ(resolves, 1);
    ASSERT_GE(fractions.size(), 30u);
    // Index 14 is the 15th report, and 15 of 30 frames make 0.5. Index 29 is the 30th and reaches
    // 1.
    EXPECT_NEAR(fractions[14], 0.5f, 1e-4f) << "a quarter second of a half-second hold";
    EXPECT_NEAR(fractions[29], 1.0f, 1e-4f);

    // Let go, the hold ends at 0 once, although the button itself resets without a word.
    button->fakeInputDown = false;
    const size_t before = fractions.size();
    Step(10);
    ASSERT_EQ(fractions.size(), before + 1);
    EXPECT_EQ(fractions.back(), 0.0f);
    EXPECT_EQ(resolves, 1);
}

TEST_F(HolmConstellationTest, TheLevelsEndAndTheAnimationHooksReachTheConstellationThoughItWasHiddenInPlay)
{
    HolmConstellation* constellation = Open("Memory_Two", "Holm_C");
    ASSERT_NE(constellation, nullptr);
    holms::ActManager* acts = holms::ActManager::instance();
    ASSERT_NE(acts, nullptr);
    // Act3 hides the constellation, as in normal play. The end of the level must still find it
    // while it is inactive and show it again.
    acts->SetAct(holms::Act::Act3);
    ASSERT_FALSE(constellation->GetGameObject()->GetActiveInHierarchy());
    record.clear();
    engine::test::LogCapture log;

    // The warning checked next belongs to the fallback that goes straight to the next level when
    // no constellation is found, so it must not appear.
    holms::EndLevelFromAnimation::DoEndLevel();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No Constellation found - Loading next holm"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "QZTriggerConstellationCutscene"));
    EXPECT_TRUE(constellation->GetGameObject()->GetActiveInHierarchy());
    // The object is shown within the call, but the sequence is looked for only after a frame has
    // run.
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "TriggerConstellationSequence(Constellation)"));
    EXPECT_EQ(record, (std::vector<std::string>{"began C"}));

    // The hooks the transition animation calls.
    engine::GameObject* hooks = animator->GetGameObject();
    hooks->AddComponent<holms::AnimTrigger_AllowUnloadLevel>()->AllowUnloadLevel();
    EXPECT_EQ(constellation->currentState(), State::UnloadingOldLevel);
    EXPECT_EQ(constellation->loadingNextHolm(), catalogue->d);
    hooks->AddComponent<holms::AnimTrigger_SnapshotExplode>()->SnapshotExplode();
    EXPECT_TRUE(snapshotAnimator->GetBool(kExplode));
    // The explosion alone does not let the next level in; that takes the AllowLoadNextLevel hook
    // that follows.
    EXPECT_FALSE(constellation->isAllowingActivation());
    hooks->AddComponent<holms::AnimTrigger_AllowLoadNextLevel>()->AllowLoadNextLevel();
    EXPECT_TRUE(constellation->isAllowingActivation());
    RunTransition(constellation);
    EXPECT_EQ(record.back(), "announce D InSequence");
}
