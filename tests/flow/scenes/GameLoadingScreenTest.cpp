/*
 * Drives whole loads through the loading screen and checks what is open, shown and announced along
 * the way. A request opens the loading scene, which fades in, closes the old scenes, opens the
 * globals if they are missing and then the requested group, makes one scene active and fades out.
 * The fixture records the raised events in order, and that list is the main evidence. The request
 * state is static and a second request during a load is refused, so a test with several loads lets
 * each finish first. Later tests cover frame capture, tinting, shader warm-up and a rule that
 * destroys objects between levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/DestroyOnSceneChange.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "rendering/lines/EpicColourTinter.h"
#include "stagetime/animation/ManualAnimation.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/flow/scenes/LoadingTestWorld.h"
#include "tests/support/LogCapture.h"

using holms::GameLoadingScreen;

namespace
{
class GameLoadingScreenTest : public LoadingTestWorld
{
};
}  // namespace

TEST_F(GameLoadingScreenTest, ALevelLoadsWithItsConstellationThroughTheScreenAndEverythingElseCloses)
{
    engine::SceneManager::CreateScene("Start");
    // Opening the level's scene by hand is enough for the request to find b as the level that was
    // loaded before.
    engine::SceneManager::CreateScene("Holm_B");
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    EXPECT_EQ(events, std::vector<std::string>{"Started"}) << "raised inside the request";
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_EQ(GameLoadingScreen::previouslyLoadedHolm(), catalogue->b);
    EXPECT_EQ(GameLoadingScreen::lastHolmRequested(), catalogue->a);
    EXPECT_FALSE(GameLoadingScreen::IsLoadingIntoOverworld());

    RunLoad();
    // The globals come before the group, and the group is announced as a whole, the memory's
    // constellation ahead of its level. The completion follows last.
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Shown", "Globals", "Finished Memory_One Holm_A",
                                                "Completely"}));
    // The level's scene is already the active one when the group is announced, so listeners can
    // rely on it.
    EXPECT_EQ(activeAtFinish, "Holm_A");
    Step();  // the screen's scene closes at the end of the frame it was let go
    EXPECT_EQ(OpenScenes(),
              (std::vector<std::string>{"Globals", "Memory_One", "Holm_A", "DontDestroyOnLoad"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Holm_A");
    // Bundle unloading is held back during a load and must be allowed again afterwards.
    EXPECT_TRUE(holms::ContentBundleManager::m_AllowBundleUnloads);
}

TEST_F(GameLoadingScreenTest, TheOldScenesCloseOnlyBehindAnOpaqueScreenAndTheFadeEndsClear)
{
    engine::SceneManager::CreateScene("Start");
    // Starting values that the checks below reject: if the scene never closed, -1 and true would
    // still be here and the test would fail.
    float alphaWhenClosed = -1.0f;
    bool unloadsAllowedWhenClosed = true;
    // The scene closes in the middle of a frame, so its event is the place to read the alpha at
    // that very moment.
    engine::Subscription watch = engine::SceneManager::sceneUnloaded.Subscribe(
        [&](engine::Scene scene)
        {
            if (scene.GetName() != "Start")
                return;
            alphaWhenClosed = Screen()->fadeGroup->alpha;
            unloadsAllowedWhenClosed = holms::ContentBundleManager::m_AllowBundleUnloads;
        });
    GameLoadingScreen::LoadIntoHolm(catalogue->c);
    // One frame into the fade the alpha must be strictly between clear and opaque.
    Step();
    GameLoadingScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(screen->fadeGroup->alpha, 0.0f);
    EXPECT_LT(screen->fadeGroup->alpha, 1.0f);
    float lastAlpha = 0.0f;
    float highest = 0.0f;
    while (GameLoadingScreen::IsLoading())
    {
        // Read before the step, because the screen may be gone after the one that ends the load.
        // The last value kept is therefore from the final frame of loading.
        lastAlpha = Screen()->fadeGroup->alpha;
        highest = std::max(highest, lastAlpha);
        Step();
    }
    // The fade must have reached exactly 1 before the old scene went, or its closing would be
    // seen.
    EXPECT_EQ(alphaWhenClosed, 1.0f);
    EXPECT_FALSE(unloadsAllowedWhenClosed);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(lastAlpha, 0.0f);
}

TEST_F(GameLoadingScreenTest, ASecondRequestDuringALoadIsRefusedAndRaisesNothing)
{
    engine::test::LogCapture log;
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    // The refusal must leave the running load as it was: two scenes still to load, and no second
    // "Started" even after it has finished.
    GameLoadingScreen::LoadIntoOverworld(false);
    EXPECT_EQ(events, std::vector<std::string>{"Started"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Already loading levels [memory_One, holm_A]"))
        << log.Describe();
    EXPECT_EQ(GameLoadingScreen::scenesToLoad->size(), 2u);
    RunLoad();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Started"), 1);
}

TEST_F(GameLoadingScreenTest, ALevelWithoutAValidMemoryLoadsAlone)
{
    holms::HolmData* alone = flowtest::MakeHolm("Alone");
    // Renaming the memory makes it invalid, so level d has a memory but must load as if it had
    // none.
    catalogue->two->SetName("Misnamed");
    struct Case
    {
        const char* label;
        holms::HolmData* holm;
    };
    for (const Case& c : {Case{"no memory", alone}, Case{"invalid memory", catalogue->d}})
    {
        SCOPED_TRACE(c.label);
        // Every case loads through the same fixture, so the record is emptied first.
        events.clear();
        GameLoadingScreen::LoadIntoHolm(c.holm);
        ASSERT_TRUE(GameLoadingScreen::scenesToLoad);
        EXPECT_EQ(GameLoadingScreen::scenesToLoad->size(), 1u);
        // The level is alone in its group, so it is at index 0 and becomes the active scene.
        EXPECT_EQ(GameLoadingScreen::sceneToMakeActive, 0);
        RunLoad();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), c.holm->sceneRef.sceneName);
    }
}

TEST_F(GameLoadingScreenTest, SnapshotLoadsFadeThroughTheSnapshotColour)
{
    struct Case
    {
        const char* label;
        // The lambdas capture nothing and so fit a plain function pointer; the fixture's catalogue
        // is handed in when the case runs.
        void (*request)(const flowtest::Catalogue&);
        engine::Color panel;
    };
    // The colour follows the kind of load: white for a snapshot level, for the map entered from a
    // snapshot and for the explicit white request, black for the others.
    const Case cases[] = {
        {"ordinary level", [](const flowtest::Catalogue& c) { GameLoadingScreen::LoadIntoHolm(c.a); },
         engine::Color::Black()},
        {"snapshot level", [](const flowtest::Catalogue& c) { GameLoadingScreen::LoadIntoHolm(c.s1); },
         engine::Color::White()},
        {"map from a snapshot",
         [](const flowtest::Catalogue&) { GameLoadingScreen::LoadIntoOverworld(true); },
         engine::Color::White()},
        {"via white",
         [](const flowtest::Catalogue& c) { GameLoadingScreen::LoadIntoSceneViaWhite(c.intro->sceneRef); },
         engine::Color::White()},
        {"plain scene",
         [](const flowtest::Catalogue& c) { GameLoadingScreen::LoadIntoScene(c.intro->sceneRef); },
         engine::Color::Black()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        c.request(*catalogue);
        Step();
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->panelToTint->color, c.panel);
        // The load must end here, since the next case's request would be refused while it runs.
        RunLoad();
    }
}

TEST_F(GameLoadingScreenTest, GlobalsAreAnnouncedOnlyWhenTheLoadHadToOpenThem)
{
    // With the globals open beforehand the load keeps them and leaves "Globals" out of the events.
    engine::SceneManager::CreateScene("Globals");
    GameLoadingScreen::LoadIntoOverworld(false);
    EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
    RunLoad();
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Shown", "Finished Overworld", "Completely"}));
    Step();
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"Globals", "Overworld", "DontDestroyOnLoad"}));
}

TEST_F(GameLoadingScreenTest, ALoadingSceneOpenedWithoutARequestLoadsTheIntro)
{
    // This goes round the request methods. The loading screen finds nothing to load and sets up
    // the intro as its own request.
    engine::SceneLoader::LoadScene("Loading", engine::LoadSceneMode::Single);
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    ASSERT_TRUE(GameLoadingScreen::scenesToLoad);
    EXPECT_EQ(GameLoadingScreen::scenesToLoad->front().sceneName, "Intro");
    RunLoad();
    Step();
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"Globals", "Intro", "DontDestroyOnLoad"}));
}

TEST_F(GameLoadingScreenTest, TheLastSceneWaitsForTheMinimumLoadTime)
{
    struct Case
    {
        float minimum;
        bool parallel;
    };
    // The order matters: each pair holds a load without a minimum followed by the same load with
    // one second, and the comparison at the end uses the indices 0 and 2 with their neighbours.
    const Case cases[] = {{0.0f, false}, {1.0f, false}, {0.0f, true}, {1.0f, true}};
    int loadedAtFrame = 0;
    // Notes the frame in which the level's scene arrives, not the end of the whole load, because
    // the minimum time holds back the last scene.
    engine::Subscription watch = engine::SceneManager::sceneLoaded.Subscribe(
        [&loadedAtFrame](engine::Scene scene, engine::LoadSceneMode)
        {
            if (scene.GetName() == "Holm_A")
                loadedAtFrame = engine::Time::GetFrameCount();
        });
    std::vector<int> framesToLoad;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "minimum " << c.minimum << (c.parallel ? " parallel" : " sequential"));
        // The loading scene is written anew for each case, since its fields carry the minimum time
        // and the parallel choice.
        WriteLoadingScene(c.minimum, c.parallel);
        engine::test::LogCapture log;
        const int requestedAtFrame = engine::Time::GetFrameCount();
        GameLoadingScreen::LoadIntoHolm(catalogue->a);
        RunLoad();
        // Counted from the request, so the frames of earlier cases drop out.
        framesToLoad.push_back(loadedAtFrame - requestedAtFrame);
        if (!c.parallel)
        {
            EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Message, "Loading(holm_A)..  time "))
                << log.Describe();
        }
    }
    // About a second at 60 frames a second, less the frames of loading that overlap the wait.
    for (int shortOne : {0, 2})
    {
        SCOPED_TRACE(shortOne == 0 ? "sequential" : "parallel");
        // The one second is 60 frames, but loading and waiting overlap. If the short load took 10
        // of those frames, the difference would be about 50, inside the range of 45 to 62.
        EXPECT_GE(framesToLoad[shortOne + 1] - framesToLoad[shortOne], 45) << framesToLoad[shortOne];
        EXPECT_LE(framesToLoad[shortOne + 1] - framesToLoad[shortOne], 62) << framesToLoad[shortOne];
    }
}

TEST_F(GameLoadingScreenTest, SceneProgressClimbsToOneAndNeverBeyond)
{
    for (bool parallel : {false, true})
    {
        SCOPED_TRACE(parallel ? "parallel" : "sequential");
        WriteLoadingScene(0.2f, parallel);
        GameLoadingScreen::LoadIntoHolm(catalogue->c);
        float previous = 0.0f;
        float last = 0.0f;
        bool rising = true;
        while (GameLoadingScreen::IsLoading())
        {
            Step();
            // The screen is looked up again after each step, since it is gone once the load has
            // let it go.
            if (GameLoadingScreen* screen = Screen())
            {
                last = screen->sceneLoadingProgress->normalisedPlayTime;
                // One drop turns the flag false for good, so a dip in the middle is still reported
                // after the loop. Equal values in a row are allowed.
                rising = rising && last >= previous;
                previous = last;
                EXPECT_LE(last, 1.0f);
            }
        }
        EXPECT_TRUE(rising);
        EXPECT_EQ(last, 1.0f);
    }
}

TEST_F(GameLoadingScreenTest, ListedObjectsAreDestroyedDuringTheLoad)
{
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    // Both objects are persistent, so closing the old scenes cannot destroy either; only the
    // screen's list can make the difference.
    engine::Object::DontDestroyOnLoad(kept);
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    engine::Object::DontDestroyOnLoad(doomed);
    // The reference turns empty when its object is destroyed, so it can be tested afterwards where
    // a plain pointer could not.
    engine::Ref<engine::GameObject> doomedRef(doomed);
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    Step();
    // The list belongs to the screen and has to be filled while the load is running, before it is
    // worked through.
    Screen()->deleteDuringLoad = {doomedRef};
    RunLoad();
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(kept));
}

TEST_F(GameLoadingScreenTest, AMissingLoadingSceneGivesTheRequestUp)
{
    // Without its file the loading scene cannot open, so the request fails at its first step.
    std::filesystem::remove(folder / "scenes" / "Loading.scene.json");
    engine::test::LogCapture log;
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    // The loading state must be cleared on this failure, or every later request would be refused
    // as a second one.
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "The loading scene 'Loading' could not be opened"))
        << log.Describe();
    WriteLoadingScene(0.0f, false);
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    EXPECT_TRUE(GameLoadingScreen::IsLoading()) << "a later request is taken";
}

TEST_F(GameLoadingScreenTest, RequestsWithoutACatalogueAreRefusedWithAnError)
{
    // The reset removes the catalogue that the fixture set up and the registered types with it, so
    // the types are registered again.
    ResetWorld();
    holms::app::RegisterGameTypes();
    engine::test::LogCapture log;
    GameLoadingScreen::LoadStartScene();
    GameLoadingScreen::LoadIntoFirstHolm();
    GameLoadingScreen::LoadIntoOverworld(false);
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
    // Three requests give three errors, one each, so none of them fails silently.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << log.Describe();
}

TEST_F(GameLoadingScreenTest, ALoadKeepsOnlyGlobalsThePersistentSceneAndTheLoadingScenes)
{
    // The second loading scene is known by the name set in the catalogue, and it is kept just like
    // "Loading".
    catalogue->demo->demoLoadingScreen.sceneName = "DemoLoading";
    struct Case
    {
        const char* name;
        bool destroyed;
    };
    // "globals" in lower case is destroyed, which shows that names are compared with their case.
    const Case cases[] = {
        {"Globals", false},   {"DontDestroyOnLoad", false},
        {"Loading", false},   {"DemoLoading", false},
        {"Boot", true},       {"Holm_A", true},
        {"Memory_One", true}, {"globals", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const engine::Scene scene = engine::SceneManager::CreateScene(c.name);
        // This only asks the question; the scene stays open.
        EXPECT_EQ(GameLoadingScreen::ShouldBeDestroyed(scene), c.destroyed);
    }
}

TEST_F(GameLoadingScreenTest, ALoadedLevelIsAnnouncedOnceAsOpenedDirectlyAfterTheGroupHasLoaded)
{
    std::vector<std::pair<holms::HolmData*, holms::HolmConstellation::LoadState>> announced;
    holms::HolmConstellation::OnLoadedNewHolm.Add(
        owner(),
        [&](holms::HolmData* holm, holms::HolmConstellation::LoadState state)
        {
            announced.emplace_back(holm, state);
            events.push_back("Announced");
            // Listeners may use the level's scene at once, so it has to be open by the time of the
            // announcement.
            EXPECT_TRUE(holm->sceneRef.IsSceneOpen());
        });

    GameLoadingScreen::LoadIntoHolm(catalogue->b);
    RunLoad();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, catalogue->b);
    EXPECT_EQ(announced[0].second, holms::HolmConstellation::LoadState::Direct);
    // The announcement falls between the finished group and the completion, so listeners hear of
    // the level before the load is reported as over.
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Shown", "Globals", "Finished Memory_One Holm_B",
                                                "Announced", "Completely"}));

    // Scenes that are no level announce nothing.
    announced.clear();
    // The intro and the overworld are loaded in turn, and neither belongs to a level.
    GameLoadingScreen::LoadStartScene();
    RunLoad();
    GameLoadingScreen::LoadIntoOverworld(false);
    RunLoad();
    EXPECT_TRUE(announced.empty());
}

TEST_F(GameLoadingScreenTest, AnOpenConstellationIsLeftToAnnounceItsLevel)
{
    int announced = 0;
    holms::HolmConstellation::OnLoadedNewHolm.Add(
        owner(), [&](holms::HolmData*, holms::HolmConstellation::LoadState) { ++announced; });
    owner();
    // With this component in the world there are two possible announcers, and the count shows that
    // just one speaks.
    keeper->AddComponent<holms::HolmConstellation>();
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    RunLoad();
    // The constellation announces the level itself, once; the loading screen adds no second one.
    EXPECT_EQ(announced, 1);
}

namespace
{
// The loading scene with a reverse-colour tinter beside its panel.
constexpr const char* kTintedLoadingScene = R"({"objects": [{"name": "LoadingScreen", "components": [
    {"type": "CanvasGroup", "id": 2},
    {"type": "Graphic", "id": 3},
    {"type": "EpicColourTinter", "id": 4},
    {"type": "GameLoadingScreen", "fields": {
        "fadeInTime": 0.1, "fadeOutTime": 0.1, "minimumLoadTime": 0.1,
        "fadeColor": [0, 0, 1, 1], "ssColour": [1, 1, 0, 1],
        "fadeGroup": 2, "panelToTint": 3, "useReverseColour": 4}}]}]})";

// Replaces the plain loading scene with one whose two colours are blue and yellow, so that a panel
// in either cannot be mistaken for the black or white of the other tests.
class GameLoadingScreenCaptureTest : public GameLoadingScreenTest
{
protected:
    void SetUp() override
    {
        // The base set-up writes its own loading scene, so the tinted one has to be written after
        // it to take its place.
        GameLoadingScreenTest::SetUp();
        holms::app::RegisterGameTypes();
        WriteScene("Loading", kTintedLoadingScene);
    }

    static engine::Camera* MakeCamera(const char* name)
    {
        auto* object = engine::GameObject::Create(name);
        // A persistent camera survives the loads, so one can serve every case of a test.
        engine::Object::DontDestroyOnLoad(object);
        return object->AddComponent<engine::Camera>();
    }

    /// The screen of the load just asked for, with a line for its tinter to colour.
    engine::LineRenderer* LineOfTheTinter()
    {
        holms::GameLoadingScreen* screen = Screen();
        // A missing screen or tinter gives null, which the caller asserts against.
        if (!screen || !screen->useReverseColour)
            return nullptr;
        auto* line = screen->GetGameObject()->AddComponent<engine::LineRenderer>();
        // The tinter colours the lines in its list, so reading this line's colour shows what the
        // tinter was given.
        screen->useReverseColour->lineRenderers.emplace_back(line);
        return line;
    }
};
}  // namespace

TEST_F(GameLoadingScreenCaptureTest, ACaptureRendersTheCamerasWithoutATargetOfTheirOwnOnceIntoOneTexture)
{
    engine::Camera* main = MakeCamera("Main");
    engine::Camera* withTarget = MakeCamera("Mirror");
    engine::Camera* overlay = MakeCamera("Overlay");
    engine::RenderTexture own(64, 64, 0, engine::RenderTextureFormat::ARGB32);
    // A camera with a target of its own does not draw to the screen, so the capture must pass over
    // it and leave its target in place.
    withTarget->targetTexture = &own;

    GameLoadingScreen::CaptureFrame({main, withTarget, overlay});
    engine::RenderTexture* capture = GameLoadingScreen::lastFrameCapture();
    ASSERT_NE(capture, nullptr);
    // The capture takes the size of the screen camera in pixels, and has no depth buffer.
    EXPECT_EQ(capture->GetWidth(), main->GetPixelWidth());
    EXPECT_EQ(capture->GetHeight(), main->GetPixelHeight());
    EXPECT_EQ(capture->GetDepth(), 0);
    for (engine::Camera* camera : {main, overlay})
    {
        // A render count of exactly one shows that no camera is drawn twice into the capture.
        EXPECT_EQ(camera->GetRenderCount(), 1);
        EXPECT_EQ(camera->GetLastRenderTarget(), capture);
        EXPECT_EQ(camera->targetTexture.Get(), nullptr) << "back to the screen afterwards";
    }
    EXPECT_EQ(withTarget->GetRenderCount(), 0);
    EXPECT_EQ(withTarget->targetTexture.Get(), &own);

    // A new capture releases the old one; an empty list only releases.
    GameLoadingScreen::CaptureFrame({main});
    EXPECT_NE(GameLoadingScreen::lastFrameCapture(), nullptr);
    // Two captures have been made but one temporary texture is left, so the first was released and
    // not leaked.
    EXPECT_EQ(engine::RenderTexture::GetTemporaryCount(), 1);
    GameLoadingScreen::CaptureFrame({});
    EXPECT_EQ(GameLoadingScreen::lastFrameCapture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::GetTemporaryCount(), 0);
}

TEST_F(GameLoadingScreenCaptureTest,
       WithACaptureThePanelIsWhiteWhateverTheLoadAndTheReverseColourIsItsOpposite)
{
    // These two must match fadeColor and ssColour in the tinted loading scene.
    const engine::Color fade(0, 0, 1, 1);
    const engine::Color snapshot(1, 1, 0, 1);
    struct Case
    {
        const char* what;
        bool capture;
        holms::HolmData* (*holm)(flowtest::Catalogue&);
        engine::Color panel;
        engine::Color reverse;
    };
    // Without a capture the panel and the lines take the two scene colours, swapped for a
    // snapshot. With a capture they are white and black in both cases, whatever the scene says.
    const Case cases[] = {
        {"an ordinary load", false, [](flowtest::Catalogue& c) { return c.a; }, fade, snapshot},
        {"a snapshot load", false, [](flowtest::Catalogue& c) { return c.s1; }, snapshot, fade},
        {"a captured ordinary load", true, [](flowtest::Catalogue& c) { return c.a; }, engine::Color::White(),
         engine::Color::Black()},
        {"a captured snapshot load", true, [](flowtest::Catalogue& c) { return c.s1; },
         engine::Color::White(), engine::Color::Black()},
    };
    engine::Camera* camera = MakeCamera("Main");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The capture has to be there before the request, because the panel gets its colour when
        // the loading scene opens.
        if (c.capture)
            GameLoadingScreen::CaptureFrame({camera});
        GameLoadingScreen::LoadIntoHolm(c.holm(*catalogue));
        // The loading scene opens inside the request, so the screen and its panel colour can be
        // read before any frame has run.
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->panelToTint->color, c.panel);
        // The line must be in the tinter's list before the next step, which is when the colour is
        // handed out.
        engine::LineRenderer* line = LineOfTheTinter();
        ASSERT_NE(line, nullptr);
        Step();
        EXPECT_EQ(line->startColor, c.reverse) << "given on the task runner's next frame";
        EXPECT_EQ(line->endColor, c.reverse);
        RunLoad();
        EXPECT_EQ(GameLoadingScreen::lastFrameCapture(), nullptr) << "released with the screen";
        // One more frame lets the old screen's scene close before the next case looks for its own
        // screen.
        Step();
    }
}

TEST_F(GameLoadingScreenTest, TheDebugTextIsHiddenEveryFrame)
{
    GameLoadingScreen::LoadStartScene();
    ASSERT_NE(Screen(), nullptr);
    auto* text = Screen()->GetGameObject()->AddComponent<engine::Text>();
    Screen()->debugText = text;
    Step();
    EXPECT_FALSE(text->GetEnabled());
    // Switching the text on again by hand shows that hiding is repeated and not done once at the
    // start.
    text->SetEnabled(true);
    Step();
    EXPECT_FALSE(text->GetEnabled());
}

TEST_F(GameLoadingScreenTest, TheMemorysShadersAreWarmedUpBeforeItsScenesLoad)
{
    auto* shaders = engine::Resources::CreateInstance<engine::ShaderVariantCollection>();
    catalogue->one->shadersToPreloadForSequence = shaders;
    bool warmAtGlobals = false;
    // The event marks a point in the middle of the load, so the flag tells whether the warm-up
    // came before it and not merely at some time.
    holms::GameLoadingScreen::OnGlobalSceneLoaded.Add(owner(),
                                                      [&] { warmAtGlobals = shaders->IsWarmedUp(); });

    GameLoadingScreen::LoadIntoHolm(catalogue->b);
    RunLoad();
    EXPECT_TRUE(warmAtGlobals) << "warmed after the old scenes closed, before the globals and the group";
    EXPECT_EQ(shaders->GetWarmUpCount(), 1);

    // Levels a and b share this memory, so the second load meets the same collection, and its
    // count must stay at 1.
    GameLoadingScreen::LoadIntoHolm(catalogue->a);  // already warm: not again
    RunLoad();
    EXPECT_EQ(shaders->GetWarmUpCount(), 1);
}

TEST_F(GameLoadingScreenTest, AGroupWithoutTheMemorysConstellationWarmsNothing)
{
    auto* shaders = engine::Resources::CreateInstance<engine::ShaderVariantCollection>();
    catalogue->one->shadersToPreloadForSequence = shaders;
    // The last requested level belongs to the memory, but the load is for the intro. The warm-up
    // must follow the scenes being loaded, not the remembered level.
    GameLoadingScreen::SetLastHolmRequested(catalogue->a);
    GameLoadingScreen::LoadStartScene();
    RunLoad();
    EXPECT_FALSE(shaders->IsWarmedUp());
}

TEST(DestroyOnSceneChange, DestroysItsObjectLeavingOrEnteringItsLevelsOnly)
{
    // This test has no fixture, so it resets the engine itself, before the cases and again after
    // them.
    engine::Engine::Reset();
    struct Case
    {
        const char* from;
        const char* to;
        const char* previous;
        const char* next;
        bool destroyed;
    };
    // Matching either name is enough. Going from Holm_A to Holm_A destroys nothing, since the
    // level is not left. An empty rule name matches nothing, even when the previous level's name
    // is empty too.
    const Case cases[] = {
        {"Holm_A", "", "Holm_A", "Holm_B", true},        {"", "Holm_B", "Holm_A", "Holm_B", true},
        {"Holm_A", "Holm_B", "Holm_A", "Holm_A", false}, {"", "", "", "Holm_B", false},
        {"Holm_A", "", "Holm_C", "Holm_B", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.next);
        auto* object = engine::GameObject::Create("Doomed");
        auto* rule = object->AddComponent<holms::DestroyOnSceneChange>();
        rule->destroyFromLevelName = c.from;
        rule->destroyToLevelName = c.to;
        engine::test::LogCapture log;
        rule->OnSceneChange(c.previous, c.next);
        // The destruction waits for the frame, so the object can be looked for only after one has
        // run.
        engine::FrameDriver::RunFrame();
        EXPECT_EQ(engine::FindObjectOfType<holms::DestroyOnSceneChange>() == nullptr, c.destroyed);
        EXPECT_EQ(log.Contains(engine::LogLevel::Message, "destroy!"), c.destroyed);
        // An object that was kept is removed at once, otherwise the next case's search would find
        // it and report its own object as still there.
        if (!c.destroyed)
            engine::Object::DestroyImmediate(object);
    }
    engine::Engine::Reset();
}
