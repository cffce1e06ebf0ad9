/*
 * Drives the boot loader frame by frame and checks the order and timing of its steps: boot audio,
 * globals scene, shader warm-up, outline shaders, then the request for the intro. The fixture
 * records when each milestone appears as a name with a frame number, and tests compare those
 * frames. Further tests cover the progress slider, the switches for a China build, the alert for
 * missing texts on Android and a catalogue without an intro. Loader fields must be set after
 * MakeBoot and before the first step, since the loader starts on that step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/render/HighlightingShaders.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/scenes/BootAudio.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/LoadFirstScene.h"
#include "tests/flow/scenes/LoadingTestWorld.h"
#include "tests/support/LogCapture.h"

using holms::GameLoadingScreen;
using holms::LoadFirstScene;
using Level = engine::LogLevel;

namespace
{
class LoadFirstSceneTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        // Not an Android device unless a test says so: the missing texts alert is a test of its own.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        GameLoadingScreen::OnGlobalSceneLoaded.Add(owner(), [this] { Mark("Globals"); });
        GameLoadingScreen::OnLoadSceneStarted.Add(owner(), [this] { Mark("IntroRequested"); });
    }

    /// The boot scene with its loader, not started yet (it starts on the next frame).
    LoadFirstScene* MakeBoot()
    {
        // Wires the loader by hand to the fixture's catalogue and to a slider and canvas on the
        // same object. Tests can change its fields after this returns, because nothing runs until
        // a step.
        const engine::Scene scene = engine::SceneManager::CreateScene("Boot");
        engine::SceneManager::SetActiveScene(scene);
        auto* object = engine::GameObject::Create("Boot", scene);
        sliderBar = object->AddComponent<engine::Slider>();
        canvas = object->AddComponent<engine::CanvasGroup>();
        boot = object->AddComponent<LoadFirstScene>();
        boot->levelSequenceList = catalogue->list;
        boot->slider = sliderBar;
        boot->loadingAlpha = canvas;
        return boot;
    }

    // The seconds given are what warming up this collection costs, so a test can decide how many
    // fit into one slice of a frame.
    static engine::ShaderVariantCollection* Collection(float seconds)
    {
        auto* collection = engine::Resources::CreateInstance<engine::ShaderVariantCollection>();
        collection->warmUpSeconds = seconds;
        return collection;
    }

    // Called from the loading screen's events as well as from the polling in RunBoot. Repeated
    // names are all kept, and FrameOf uses the first.
    void Mark(const std::string& what) { marks.push_back({what, engine::Time::GetFrameCount()}); }

    /// Steps until the intro is asked for, noting when the boot audio and the outline glow appear.
    void RunBoot(int limit = 1200)
    {
        // The two flags keep each polled milestone to a single mark. Reaching the limit is not a
        // failure here: the loop just ends, so a test that relies on the request has to check
        // IsLoading or look up "IntroRequested" itself.
        bool audio = false;
        bool outline = false;
        for (int frame = 0; frame < limit && !GameLoadingScreen::IsLoading(); ++frame)
        {
            Step();
            if (!audio && engine::FindObjectOfType<holms::BootAudio>())
            {
                audio = true;
                Mark("BootAudio");
            }
            if (!outline && engine::HighlightingShaders::IsInitialised())
            {
                outline = true;
                Mark("Outline");
            }
        }
    }

    // ADD_FAILURE does not stop the test, so the -1 goes on into the caller's comparison and may
    // cause a second, less telling failure.
    int FrameOf(const std::string& what) const
    {
        for (const auto& mark : marks)
            if (mark.first == what)
                return mark.second;
        ADD_FAILURE() << what << " never happened";
        return -1;
    }

    LoadFirstScene* boot = nullptr;
    engine::Slider* sliderBar = nullptr;
    engine::CanvasGroup* canvas = nullptr;
    std::vector<std::pair<std::string, int>> marks;
};
}  // namespace

TEST_F(LoadFirstSceneTest, TheBootRunsOneStepAFrameAndEndsAskingTheLoadingScreenForTheIntro)
{
    MakeBoot();
    boot->shadersToLoad = {Collection(0.0f), Collection(0.0f)};
    boot->highlightingShadersBlurCutComposite = {"Blur", "Cut", "Composite"};
    boot->highlighterOpaqueShader = "Opaque";
    boot->highlighterTransparentShader = "Transparent";
    // Starts away from 0, so the later check proves that the boot itself reset the slider.
    sliderBar->value = 0.5f;

    RunBoot();
    EXPECT_FLOAT_EQ(sliderBar->value, 0.0f) << "shown at 0 at the start, and never moved by a fast warm-up";
    EXPECT_LT(FrameOf("BootAudio"), FrameOf("Globals"));
    // The strict comparison demands a gap of at least two frames: with the globals on frame 3, the
    // outline may come on frame 5 at the earliest.
    EXPECT_LT(FrameOf("Globals"), FrameOf("Outline") - 1) << "a frame after the globals, then the warm-up";
    EXPECT_LT(FrameOf("Outline"), FrameOf("IntroRequested"));
    for (const auto& collection : boot->shadersToLoad)
        EXPECT_TRUE(collection->IsWarmedUp());
    EXPECT_EQ(engine::HighlightingShaders::GetBlurCutComposite(),
              (std::vector<std::string>{"Blur", "Cut", "Composite"}));
    EXPECT_EQ(engine::HighlightingShaders::GetOpaqueShader(), "Opaque");
    EXPECT_EQ(engine::HighlightingShaders::GetTransparentShader(), "Transparent");

    // Has to be an ASSERT, since the next lines dereference the group.
    ASSERT_TRUE(GameLoadingScreen::scenesToLoad);
    ASSERT_EQ(GameLoadingScreen::scenesToLoad->size(), 1u);
    EXPECT_EQ(GameLoadingScreen::scenesToLoad->front().sceneName, "Intro");
    RunLoad();
    Step();
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"Globals", "Intro", "DontDestroyOnLoad"}))
        << "the boot scene closes with the load";
    EXPECT_EQ(engine::FindObjectOfType<holms::BootAudio>(), nullptr) << "gone once the first group loaded";
}

TEST_F(LoadFirstSceneTest, AShortBootWaitsOutTheMinimumTimeFromTheBootAudioOn)
{
    MakeBoot();
    boot->delay = 1.0f;
    boot->highlightingShadersBlurCutComposite = {"Blur"};
    RunBoot();
    ASSERT_TRUE(GameLoadingScreen::IsLoading());
    // At 60 frames a second the one-second minimum spans 60 frames. The steps between the boot
    // audio and the outline use up some of them, so 50 leaves room while still ruling out a boot
    // that does not wait.
    EXPECT_GE(FrameOf("IntroRequested") - FrameOf("Outline"), 50) << "a timed wait";
    // The boot audio came on the second frame; the request a second of real time later.
    EXPECT_GE(engine::Time::GetRealtimeSinceStartup(), 1.0f + 1.0f / 60.0f);
}

TEST_F(LoadFirstSceneTest, ABootLongerThanTheMinimumAsksForTheIntroAfterASingleFurtherFrame)
{
    MakeBoot();
    boot->delay = 0.1f;
    // Half a second of warm-up alone already exceeds the 0.1 s minimum, so no waiting time is left
    // over.
    boot->shadersToLoad = {Collection(0.5f)};
    boot->highlightingShadersBlurCutComposite = {"Blur"};
    RunBoot();
    ASSERT_TRUE(GameLoadingScreen::IsLoading());
    // The outline step's own frame, then a single further frame instead of a timed wait.
    EXPECT_EQ(FrameOf("IntroRequested") - FrameOf("Outline"), 2);
}

TEST_F(LoadFirstSceneTest, TheWarmUpYieldsAFrameWhenASliceTakesLongerThanAThirtyFirstOfASecond)
{
    MakeBoot();
    // 0.02 s each: the second of every pair overruns the slice.
    boot->shadersToLoad = {Collection(0.02f), Collection(0.02f), Collection(0.02f), Collection(0.02f)};
    Step(3);  // start, boot audio, globals opening
    // Holds running totals, not the number warmed in each frame. One collection takes 0.02 s,
    // below 1/31 s (about 0.032), so a second follows in the same frame; together they take 0.04 s
    // and force a yield. Four collections thus give 2, then 4. Frames before the first warm-up are
    // skipped.
    std::vector<int> warmedPerFrame;
    for (int frame = 0; frame < 20 && !boot->shadersToLoad.back()->IsWarmedUp(); ++frame)
    {
        Step();
        int warmed = 0;
        for (const auto& collection : boot->shadersToLoad)
            warmed += collection->IsWarmedUp() ? 1 : 0;
        if (warmed > 0)
            warmedPerFrame.push_back(warmed);
    }
    EXPECT_EQ(warmedPerFrame, (std::vector<int>{2, 4})) << "two collections a frame";
}

TEST_F(LoadFirstSceneTest, TheSliderShowsTheWarmUpOnlyOnceItNeedsMoreThanFiveSlowFrames)
{
    MakeBoot();
    // Once shown, the values fit index / 20 scaled by (yields - 5) / 5, capped at 1. Seven yields
    // at index 8 give 0.4 * 0.4 = 0.16, and nine at index 10 give 0.5 * 0.8 = 0.4. From ten yields
    // on it is the plain fraction: 19 / 20 = 0.95. At exactly five yields the index decides
    // whether the slider is written at all: 6 leaves it alone, 8 sets it to 0.
    struct Case
    {
        int yields;
        int index;
        float shown;
    };
    // The slider starts at -1 in each case, so -1 means "not shown".
    const Case cases[] = {
        {0, 10, -1.0f}, {4, 19, -1.0f}, {5, 6, -1.0f}, {5, 8, 0.0f},
        {7, 8, 0.16f},  {9, 10, 0.4f},  {10, 2, 0.1f}, {15, 19, 0.95f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "yields " << c.yields << ", collection " << c.index << " of 20");
        sliderBar->value = -1.0f;
        // Called directly, before any step, so the boot has not started and cannot write to the
        // slider in between.
        boot->UpdateWarmUpProgress(c.yields, c.index, 20);
        EXPECT_NEAR(sliderBar->value, c.shown, 1e-5f);
    }

    // A warm-up of many slow collections ends with the slider full; a quick one leaves it at 0.
    boot->shadersToLoad.clear();
    // At 0.04 s each collection overruns the slice by itself, so twenty of them cause far more
    // than the five slow frames needed.
    for (int i = 0; i < 20; ++i)
        boot->shadersToLoad.emplace_back(Collection(0.04f));
    RunBoot();
    EXPECT_FLOAT_EQ(sliderBar->value, 1.0f);
}

TEST_F(LoadFirstSceneTest, FewSlowWarmUpFramesNeverMoveTheSlider)
{
    MakeBoot();
    // Four collections that each overrun a slice stay below the five slow frames at which the
    // slider begins to show.
    for (int i = 0; i < 4; ++i)
        boot->shadersToLoad.emplace_back(Collection(0.04f));
    RunBoot();
    EXPECT_FLOAT_EQ(sliderBar->value, 0.0f);
}

TEST_F(LoadFirstSceneTest, AChinaBuildSwitchesItsObjectsUnlocksEveryLevelAndWaitsItsOwnMinimum)
{
    MakeBoot();
    auto* forChina = engine::GameObject::Create("ForChina");
    auto* notForChina = engine::GameObject::Create("NotForChina");
    // Both objects begin in the state opposite to the expected one, so each check proves a switch
    // and not a default.
    forChina->SetActive(false);
    boot->enableForChina = {forChina};
    boot->disableForChina = {notForChina};
    boot->delay = 0.1f;
    catalogue->demo->ChinaMOCBuild = true;
    Step();
    EXPECT_TRUE(forChina->GetActiveSelf());
    EXPECT_FALSE(notForChina->GetActiveSelf());
    EXPECT_EQ(holms::Progression::activePlayerData().gameProgression.HighestLevelCompleted(), 0);
    // Ten more frames are about 0.17 s, enough to pass the tenth of a second after which the
    // levels unlock. The check just before shows that the unlock does not happen on the first
    // frame.
    Step(10);
    EXPECT_EQ(holms::Progression::activePlayerData().gameProgression.HighestLevelCompleted(),
              static_cast<int32_t>(holms::HolmID::FINAL_LEVEL))
        << "every level is unlocked a tenth of a second in";
    RunBoot();
    // Compares with the loader's own field, not a fixed number, so the test keeps holding if that
    // default changes.
    EXPECT_GE(engine::Time::GetRealtimeSinceStartup(), boot->delayForChina);
}

TEST_F(LoadFirstSceneTest, AnOrdinaryStartSwitchesTheChinaObjectsTheOtherWay)
{
    MakeBoot();
    auto* forChina = engine::GameObject::Create("ForChina");
    auto* notForChina = engine::GameObject::Create("NotForChina");
    // Mirror image of the China case: ChinaMOCBuild is left alone, and the object meant for other
    // builds starts inactive so that its activation can be seen.
    notForChina->SetActive(false);
    boot->enableForChina = {forChina};
    boot->disableForChina = {notForChina};
    Step();
    EXPECT_FALSE(forChina->GetActiveSelf());
    EXPECT_TRUE(notForChina->GetActiveSelf());
}

TEST_F(LoadFirstSceneTest, MissingTextsOnAndroidSendThePlayerToTheStoreAndQuit)
{
    // Overrides the Linux player chosen in SetUp and must come before the first step, when the
    // loader looks for the texts.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    MakeBoot();
    boot->missingObbTitle = "Missing data";
    boot->missingObbDescription = "Please download the game again.";
    boot->missingObbActionOK = "OK";
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(Level::Message, "Failed to load Localisation - Probably missing .obb file"))
        << log.Describe();
    // The alert is built on Android's UI thread.
    engine::AndroidRuntime::RunUiThreadQueue();
    const auto shown = engine::AndroidRuntime::GetShownDialogs();
    // Stops the test when there is no dialog, because front() on an empty vector is undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().title, "Missing data");
    EXPECT_EQ(shown.front().message, "Please download the game again.");
    EXPECT_EQ(shown.front().negative, std::optional<std::string>("OK"));
    // The quit has to wait until the player has dismissed the alert; merely showing it must not
    // close the game.
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    // The alert is dismissed by cancelling, not through its OK button, and this still leads to the
    // store page and the quit. The effect is checked after a further step.
    engine::AndroidRuntime::CancelDialog(0);
    Step();
    EXPECT_EQ(engine::Application::GetOpenedURLs(), std::vector<std::string>{LoadFirstScene::STORE_PAGE_URL});
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(LoadFirstSceneTest, ACatalogueWithoutAnIntroSceneEndsTheBootWithAnError)
{
    MakeBoot();
    catalogue->list->IntroScene = nullptr;
    engine::test::LogCapture log;
    // Loading never begins here, so the loop runs to its limit; 120 frames keep that short while
    // leaving the boot time to reach the intro request.
    RunBoot(120);
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(log.Contains(Level::Error, "The level catalogue has no intro scene: nothing is loaded"))
        << log.Describe();
}
