/*
 * Writes small scene files into a test folder, loads and unloads them, and checks what becomes
 * visible at which frame. Two ordered logs carry the results: the calls recorded by movers and the
 * awaiting routine, which TakeCalls returns and empties, and the scene notices gathered by the
 * fixture's subscriptions. A request made directly from a test body falls between frames, while
 * one handed to a Requester runs inside its Update; the same load completes at different moments
 * in the two cases, so both are tested. Set-up work fills the logs too, so some tests empty them
 * before the step they examine.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/routine/Routine.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace contenttest;

namespace
{
using CallList = std::vector<std::string>;

// Two movers that refer to each other: each finds the other when it wakes only if every object of the
// load exists by then.
const char* kLevel = R"({"objects": [
    {"name": "LevelA", "components": [{"type": "Mover", "id": 1, "fields": {"partner": 2}}]},
    {"name": "LevelB", "components": [{"type": "Mover", "id": 2, "fields": {"partner": 1}}]}
]})";

// Runs a function once, from its Update, so that a request is made inside a frame.
class Requester : public Behaviour
{
public:
    void Update() override
    {
        // The member is emptied before the function runs, so the request is made once even though
        // Update comes round every frame.
        if (request)
            std::exchange(request, nullptr)();
    }

    std::function<void()> request;
};

class Awaiter : public Behaviour
{
public:
    // The pointer is taken by value, so the coroutine keeps its own share of the operation across
    // the suspension. It then writes to the movers' log, which shows its place among their Start
    // calls.
    Routine Wait(std::shared_ptr<AsyncOperation> operation)
    {
        co_await operation;
        Calls().push_back(operation->IsDone() ? "routine resumed, done" : "routine resumed early");
    }
};

class SceneLoaderTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Write("scenes/Level.scene.json", kLevel);
        Write("scenes/Other.scene.json", R"({"objects": [{"name": "OtherRoot"}]})");
        loaded = SceneManager::sceneLoaded.Subscribe([this](Scene scene, LoadSceneMode)
                                                     { notices.push_back("loaded " + scene.GetName()); });
        unloaded = SceneManager::sceneUnloaded.Subscribe(
            [this](Scene scene) { notices.push_back("unloaded " + scene.GetName()); });
    }

    // A scene of its own holding a started Requester.
    Requester* MakeRequester(const char* sceneName = "Host")
    {
        const Scene host = SceneManager::CreateScene(sceneName);
        auto* requester = GameObject::Create("Requester", host)->AddComponent<Requester>();
        // This frame passes with no request set, so the Requester is already started when the test
        // gives it one, and the next Step runs it.
        Step();
        return requester;
    }

    static Mover* Find(const char* name)
    {
        // Only loaded scenes are searched, so a mover of a scene that is still loading is not
        // found; the test of a held load relies on that null.
        for (Mover* mover : FindComponentsInLoadedScenes<Mover>())
        {
            if (mover->GetName() == name)
                return mover;
        }
        return nullptr;
    }

    // Declared before the subscriptions and so destroyed after them, since their handlers write
    // into it.
    CallList notices;
    Subscription loaded;
    Subscription unloaded;
};
}  // namespace

TEST_F(SceneLoaderTest, AnImmediateLoadCompletesAtTheEndOfTheRequestingFrame)
{
    Requester* requester = MakeRequester();
    // Starts out true, so that the later check for false also proves that the request ran.
    bool seenInsideFrame = true;
    requester->request = [&]
    {
        EXPECT_TRUE(SceneLoader::LoadScene("Level", LoadSceneMode::Additive));
        seenInsideFrame = SceneManager::GetSceneByName("Level").IsValid();
    };
    Step();
    EXPECT_FALSE(seenInsideFrame) << "nothing happens inside the request";
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Awake", "LevelB.Awake"})) << "awake at the end of that frame";
    EXPECT_TRUE(SceneManager::GetSceneByName("Level").IsLoaded());
    ASSERT_NE(Find("LevelA"), nullptr);
    EXPECT_TRUE(Find("LevelA")->partnerPresentAtAwake);
    EXPECT_TRUE(Find("LevelB")->partnerPresentAtAwake);
    EXPECT_EQ(Find("LevelA")->partner.Get(), Find("LevelB"));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Host") << "an additive load leaves the active scene";
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Start", "LevelB.Start"})) << "start before their first frame";
    EXPECT_EQ(notices, (CallList{"loaded Host", "loaded Level"}));
}

TEST_F(SceneLoaderTest, BetweenFramesALoadCompletesInsideTheCall)
{
    // No frame is running here, so the movers wake before the call returns and their Awake calls
    // are logged without a Step. Start still waits for the first frame.
    ASSERT_TRUE(SceneLoader::LoadScene("Level"));
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Awake", "LevelB.Awake"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level");
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Start", "LevelB.Start"}));
}

TEST_F(SceneLoaderTest, ASingleLoadReplacesTheOpenScenesButKeepsThePersistentOne)
{
    Write("scenes/First.scene.json",
          R"({"objects": [{"name": "FirstMover", "components": [{"type": "Mover"}]}]})");
    Write("scenes/Second.scene.json",
          R"({"objects": [{"name": "SecondMover", "components": [{"type": "Mover"}]}, {"name": "Kept"}]})");
    ASSERT_TRUE(SceneLoader::LoadScene("First"));
    ASSERT_TRUE(SceneLoader::LoadScene("Second", LoadSceneMode::Additive));
    GameObject* kept = GameObject::Find("Kept");
    ASSERT_NE(kept, nullptr);
    // Moves the object out of Second into the persistent scene, so it outlives the unloading of
    // Second below.
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> keptHandle(kept);
    Requester* requester = MakeRequester("Host");
    // Without a mode, LoadScene replaces the open scenes. Host, which holds the Requester making
    // this call, is one of them, so requester must not be used after the Step.
    requester->request = [] { SceneLoader::LoadScene("Level"); };
    TakeCalls();
    notices.clear();

    Step();
    EXPECT_EQ(TakeCalls(),
              (CallList{"FirstMover.OnDestroy", "SecondMover.OnDestroy", "LevelA.Awake", "LevelB.Awake"}))
        << "the old scenes go before the new one wakes";
    EXPECT_EQ(notices, (CallList{"unloaded First", "unloaded Second", "unloaded Host", "loaded Level"}));
    ASSERT_EQ(SceneManager::GetSceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(0).GetName(), "Level");
    EXPECT_TRUE(SceneManager::IsPersistentScene(SceneManager::GetSceneAt(1)));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level");
    EXPECT_TRUE(keptHandle) << "the persistent scene stays";
}

TEST_F(SceneLoaderTest, AnAsynchronousLoadHoldsAtReadyUntilActivationIsAllowed)
{
    SceneLoader::SetAsyncLoadFrames(3);
    Requester* requester = MakeRequester();
    std::shared_ptr<AsyncOperation> operation;
    requester->request = [&]
    {
        operation = SceneLoader::LoadSceneAsync("Level");
        ASSERT_NE(operation, nullptr);
        operation->SetAllowSceneActivation(false);
    };
    const Scene level = [&]
    {
        Step();
        return SceneManager::GetSceneByName("Level");
    }();
    EXPECT_TRUE(level.IsValid()) << "the scene is open while it loads";
    EXPECT_FALSE(level.IsLoaded());

    // Three loading frames share the 0.9 that means ready, 0.3 each. The request's own Step gives
    // entry 0, two more reach 0.9, and the last three show that a held load stays there.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
    EXPECT_FLOAT_EQ(operation->GetProgress(), expected[0]) << "advanced at the end of the requesting frame";
    for (size_t frame = 1; frame < std::size(expected); ++frame)
    {
        SCOPED_TRACE(frame);
        Step();
        EXPECT_FLOAT_EQ(operation->GetProgress(), expected[frame]);
        EXPECT_FALSE(operation->IsDone());
        EXPECT_FALSE(level.IsLoaded());
    }
    // Callers test `progress >= kReadyProgress` to see a held load is ready; a value an ulp short never is.
    EXPECT_EQ(operation->GetProgress(), SceneLoader::kReadyProgress);
    EXPECT_TRUE(TakeCalls().empty()) << "nothing wakes while activation is held back";
    EXPECT_EQ(Find("LevelA"), nullptr);

    operation->SetAllowSceneActivation(true);
    EXPECT_FALSE(operation->IsDone()) << "activation waits for the frame";
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_TRUE(level.IsLoaded());
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Awake", "LevelB.Awake"}));
    EXPECT_TRUE(Find("LevelA")->partnerPresentAtAwake);
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Start", "LevelB.Start"}));
    // No "unloaded Host" appears: LoadSceneAsync without a mode leaves the open scenes alone,
    // where LoadScene without one replaces them.
    EXPECT_EQ(notices, (CallList{"loaded Host", "loaded Level"}));
}

TEST_F(SceneLoaderTest, ARoutineAwaitsALoadAndResumesAfterTheSceneStarted)
{
    // With two loading frames, the first Step only loads, the second finishes the load and wakes
    // the movers, and the third runs their Start calls before the routine goes on.
    SceneLoader::SetAsyncLoadFrames(2);
    const Scene host = SceneManager::CreateScene("Host");
    auto* awaiter = GameObject::Create("Awaiter", host)->AddComponent<Awaiter>();
    awaiter->StartRoutine(awaiter->Wait(SceneLoader::LoadSceneAsync("Level")));
    Step();
    EXPECT_TRUE(TakeCalls().empty());
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Awake", "LevelB.Awake"}));
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.Start", "LevelB.Start", "routine resumed, done"}));
}

TEST_F(SceneLoaderTest, UnloadingRunsTheDestructionHandlersAndNotifies)
{
    ASSERT_TRUE(SceneLoader::LoadScene("Level", LoadSceneMode::Additive));
    ASSERT_TRUE(SceneLoader::LoadScene("Other", LoadSceneMode::Additive));
    Step();
    TakeCalls();
    notices.clear();
    Ref<Mover> a(Find("LevelA"));

    std::shared_ptr<AsyncOperation> operation = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(a) << "an unload completes at the end of the frame";
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(a);
    EXPECT_EQ(TakeCalls(), (CallList{"LevelA.OnDestroy", "LevelB.OnDestroy"}));
    EXPECT_EQ(notices, (CallList{"unloaded Level"}));
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Other") << "the next loaded scene becomes active";
}

TEST_F(SceneLoaderTest, AnUnloadWhileLoadingEndsTheLoad)
{
    std::shared_ptr<AsyncOperation> operation = SceneLoader::LoadSceneAsync("Level");
    // Keeps the load from finishing by itself, so that the unload surely meets a scene still
    // loading.
    operation->SetAllowSceneActivation(false);
    Step(2);
    test::LogCapture log;
    SceneManager::UnloadSceneAsync("Level");
    Step(2);
    // The operation ends as done although the scene never activated, so code that waits for IsDone
    // does not wait forever.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
}

TEST_F(SceneLoaderTest, NamesThatAreNoSceneOfTheFolderLoadNothing)
{
    TempFolder outside;
    outside.Write("Secret.scene.json", kLevel);
    // The link lies in the scenes folder and its target holds a valid scene, so only the place it
    // leads to can be the reason for refusing it.
    std::filesystem::create_symlink(outside.Path() / "Secret.scene.json",
                                    folder.Path() / "scenes" / "Escape.scene.json");
    Write("scenes/Broken.scene.json", R"({"objects": [)");
    ASSERT_TRUE(SceneLoader::LoadScene("Other"));
    // Level does exist in the scenes folder, so the names that spell a path to it show that a name
    // is not resolved as a path. Broken has a file that cannot be parsed.
    const char* names[] = {"Missing", "../scenes/Level", "scenes/Level", "/tmp/Level",
                           "",        "Escape",          "Broken"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        test::LogCapture log;
        EXPECT_FALSE(SceneLoader::LoadScene(name));
        EXPECT_EQ(SceneLoader::LoadSceneAsync(name), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();
        // Other, loaded before the loop, is that one scene. LoadScene replaces the open scenes by
        // default, so a refusal that came only after closing them would show here.
        EXPECT_EQ(SceneManager::GetSceneCount(), 1) << "the open scenes stay";
    }
    // The list goes by the files present, so Broken is named although it does not load.
    EXPECT_EQ(SceneLoader::GetSceneNames(), (CallList{"Broken", "Level", "Other"}))
        << "a link leading outside is no scene";
    EXPECT_TRUE(SceneLoader::HasScene("Level"));
    EXPECT_FALSE(SceneLoader::HasScene("Escape"));
}

TEST_F(SceneLoaderTest, ProblemsInASceneFileAreReportedAndTheRestLoads)
{
    Write("scenes/Faulty.scene.json", R"({"objects": [
        {"name": "Good", "children": [{"name": "Inner", "components": [{"type": "Mover", "fields": {"speed": "x"}}]}]},
        3,
        {"name": "Tagged", "tag": "Player", "layer": 5, "active": false, "extra": true}
    ], "version": 2})");
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Faulty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "scenes/Faulty.scene.json: field 'version': not a member of this entry"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "scenes/Faulty.scene.json: object 'Good/Inner', field 'Mover.speed': "
                             "expected a number, found the string \"x\""))
        << log.Describe();
    // An entry that is no object has no name to report, so its position is given, counted from 0.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "scenes/Faulty.scene.json: field 'objects[1]': expected an object entry, found a number"))
        << log.Describe();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "scenes/Faulty.scene.json: object 'Tagged', field 'extra': not a member of this entry"))
        << log.Describe();
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << log.Describe();
    ASSERT_NE(Find("Inner"), nullptr);
    // The refused text leaves speed at the value it had before the read.
    EXPECT_EQ(Find("Inner")->speed, 1.0f);
    const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // The bare number makes no object, so Tagged, third in the file, is the second root. Being
    // inactive does not take it off the list.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[1]->GetTag(), "Player");
    EXPECT_EQ(roots[1]->GetLayer(), 5);
    EXPECT_FALSE(roots[1]->GetActiveSelf());
}
