/*
 * Exercises the life of scenes: creation, activation, loading, moving of objects between them,
 * queries and unloading. Handlers and scene events append to call lists, and the tests compare
 * those lists to pin down order as well as outcome. A loading scene keeps its objects asleep and
 * out of queries until FinishLoadingScene() wakes them. Work that must wait, such as asynchronous
 * unloads and queued operations, advances at the end of a frame, which the tests drive with
 * Step().
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using coretest::Record;
using coretest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class SceneManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the call record is then emptied so that entries left from
        // before cannot reach this test's first comparison.
        EngineTest::SetUp();
        TakeCalls();
    }
};

class Tagged : public Behaviour
{
public:
    explicit Tagged(std::string taggedLabel = "") : label(std::move(taggedLabel)) {}
    std::string label;
};

// Keeps the order of the query result, so comparing labels also checks the order of the visit.
std::vector<std::string> Labels(const std::vector<Tagged*>& found)
{
    std::vector<std::string> labels;
    for (const Tagged* t : found)
        labels.push_back(t->label);
    return labels;
}

// Counts the Tagged components of the loaded scenes while it wakes.
class Census : public Behaviour
{
public:
    void Awake() override
    {
        // The count is taken inside Awake, so it tells whether the rest of the scene was already
        // visible to queries when waking began.
        Record("Census.Awake sees " + std::to_string(FindComponentsInLoadedScenes<Tagged>().size()));
    }
    void Start() override { Record("Census.Start"); }
};

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::GetSceneCount(); ++i)
        names.push_back(SceneManager::GetSceneAt(i).GetName());
    return names;
}
}  // namespace

TEST_F(SceneManagerTest, NewObjectsGoToTheActiveScene)
{
    EXPECT_EQ(SceneManager::GetSceneCount(), 0);
    GameObject* first = GameObject::Create("First");
    ASSERT_EQ(SceneManager::GetSceneCount(), 1) << "a default scene is opened for the first object";
    EXPECT_EQ(first->GetScene().GetName(), SceneManager::kDefaultSceneName);

    const Scene level = SceneManager::CreateScene("Level");
    EXPECT_TRUE(level.IsValid() && level.IsLoaded());
    // The default scene stays active because CreateScene leaves an existing active scene in place.
    EXPECT_EQ(SceneManager::GetActiveScene(), first->GetScene())
        << "creating a scene does not make it active";

    Calls changes;
    Subscription s = SceneManager::activeSceneChanged.Subscribe(
        [&](Scene from, Scene to) { changes.push_back(from.GetName() + "->" + to.GetName()); });
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    EXPECT_EQ(changes, (Calls{"Untitled->Level"}));
    GameObject* second = GameObject::Create("Second");
    EXPECT_EQ(second->GetScene(), level);
    // A child takes its parent's scene, and it does not add to the root count checked next.
    EXPECT_EQ(GameObject::Create("Child", second->GetTransform())->GetScene(), level);
    EXPECT_EQ(level.GetRootCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), level);
    EXPECT_FALSE(SceneManager::GetSceneByName("Nowhere").IsValid());

    engine::test::LogCapture log;
    // The two errors counted below come from this invalid scene handle and from index 5, which is
    // out of range with two scenes open. Both calls report failure through their result as well.
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    EXPECT_FALSE(SceneManager::GetSceneAt(5).IsValid());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneManagerTest, PersistentSceneComesLastAndTakesOnlyRoots)
{
    const Scene a = SceneManager::CreateScene("A");
    GameObject* keeper = GameObject::Create("Keeper", a);
    GameObject* child = GameObject::Create("Child", keeper->GetTransform());
    // Passing a component moves its whole game object, with the child, into the persistent scene.
    Object::DontDestroyOnLoad(keeper->AddComponent<Tagged>("k"));
    SceneManager::CreateScene("B");
    // B was created after the persistent scene came into being, yet it is listed before it.
    EXPECT_EQ(SceneNames(), (Calls{"A", "B", SceneManager::kPersistentSceneName}));
    EXPECT_TRUE(SceneManager::IsPersistentScene(keeper->GetScene()));
    EXPECT_EQ(child->GetScene(), keeper->GetScene());

    engine::test::LogCapture log;
    // The child is not a root, so the request is answered with a warning and nothing moves.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetPersistentScene()));
    // The persistent scene can be neither activated nor unloaded, so the count stays at three: A,
    // B and the persistent one.
    SceneManager::UnloadSceneNow(SceneManager::GetPersistentScene());
    EXPECT_EQ(SceneManager::GetSceneCount(), 3);

    // Keeper left A when it was made persistent, so closing A no longer reaches it.
    SceneManager::UnloadSceneNow(a);
    EXPECT_TRUE(keeper->GetScene().IsValid())
        << "the persistent object survives the unload of its first scene";
}

TEST_F(SceneManagerTest, UnloadDestroysEveryObjectWithItsHandlers)
{
    const Scene doomed = SceneManager::CreateScene("Doomed");
    const Scene other = SceneManager::CreateScene("Other");
    GameObject* root = GameObject::Create("Root", doomed);
    root->AddComponent<coretest::Recorder>("R");
    GameObject::Create("Child", root->GetTransform())->AddComponent<coretest::Recorder>("C");
    Ref<GameObject> handle = root;
    // Lets the recorders get through their start-up calls, which are then dropped, leaving just
    // the teardown calls to compare.
    Step();
    TakeCalls();

    Calls notes;
    Subscription unloaded = SceneManager::sceneUnloaded.Subscribe(
        [&](Scene scene) { notes.push_back("unloaded " + scene.GetName()); });
    Subscription active = SceneManager::activeSceneChanged.Subscribe(
        [&](Scene, Scene to) { notes.push_back("active " + to.GetName()); });
    SceneManager::UnloadSceneNow(doomed);

    // Teardown makes two passes, parent before child in both: the whole hierarchy is disabled
    // before the first OnDestroy runs. A handler in OnDisable can therefore still count on the
    // other objects not having had theirs.
    EXPECT_EQ(TakeCalls(), (Calls{"R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy"}));
    // The unload is announced before the replacement active scene. Doomed was active as the first
    // scene created, so closing it passes that role to Other.
    EXPECT_EQ(notes, (Calls{"unloaded Doomed", "active Other"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(doomed.IsValid());
    EXPECT_EQ(doomed.GetName(), "Doomed") << "a closed scene's handle still reads its name";
    EXPECT_EQ(SceneManager::GetActiveScene(), other);
}

// Each root destroyed in a teardown was looked for and erased from the front of a list, so closing a
// scene took time with the square of its roots (100,000: ten seconds; bench/scene_teardown times it).
// The roots still go in order, and one taken from the middle or the end leaves the others in order.
TEST_F(SceneManagerTest, ASceneOfManyRootsIsTornDownInOrder)
{
    // Writes its index into a shared list on destruction, so the list shows the order in which the
    // roots went. The list must outlive the components.
    class Counted : public Behaviour
    {
    public:
        void OnDestroy() override { order->push_back(index); }
        std::vector<int>* order = nullptr;
        int index = 0;
    };
    const Scene big = SceneManager::CreateScene("Big");
    std::vector<int> order;
    constexpr int kRoots = 100'000;
    std::vector<GameObject*> roots;
    for (int i = 0; i < kRoots; ++i)
    {
        roots.push_back(GameObject::Create("Root", big));
        auto* counted = roots.back()->AddComponent<Counted>();
        counted->order = &order;
        counted->index = i;
    }
    Step();
    // Takes out indices 50,000 and 99,999, leaving 99,998 roots; the gap in the middle and the one
    // at the end are both covered.
    Object::DestroyImmediate(roots[kRoots / 2]);
    Object::DestroyImmediate(roots[kRoots - 1]);
    // Moves root 3 to the front, so the order becomes 3, 0, 1, 2, 4, 5 and so on. From position 4
    // onwards the move shifts nothing.
    roots[3]->GetTransform()->SetSiblingIndex(0);
    const std::vector<GameObject*> left = big.GetRootGameObjects();
    ASSERT_EQ(left.size(), static_cast<size_t>(kRoots - 2));
    EXPECT_EQ(left[0], roots[3]);
    // Position 49,999 still holds root 49,999, while position 50,000 holds root 50,001 because the
    // one between them is gone.
    EXPECT_EQ(left[kRoots / 2 - 1], roots[kRoots / 2 - 1]);
    EXPECT_EQ(left[kRoots / 2], roots[kRoots / 2 + 1]);
    EXPECT_EQ(left.back(), roots[kRoots - 2]);

    // The two immediate destructions above have already written their indices; they must not count
    // as part of the unload.
    order.clear();
    SceneManager::UnloadSceneNow(big);
    ASSERT_EQ(order.size(), static_cast<size_t>(kRoots - 2));
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 0);
    // With 3, 0, 1, 2 ahead of it, root 4 is the fifth to go, back at its own index.
    EXPECT_EQ(order[4], 4);
    EXPECT_EQ(order.back(), kRoots - 2);
}

TEST_F(SceneManagerTest, LoadingSceneWakesAllItsObjectsWhenFinished)
{
    Calls notes;
    // Records into the same list as the component handlers, so the event's place relative to Awake
    // can be compared.
    Subscription loaded = SceneManager::sceneLoaded.Subscribe(
        [&](Scene scene, LoadSceneMode mode)
        { Record("loaded " + scene.GetName() + (mode == LoadSceneMode::Single ? " single" : " additive")); });

    const Scene level = SceneManager::BeginLoadingScene("Level");
    EXPECT_TRUE(level.IsValid());
    EXPECT_FALSE(level.IsLoaded());
    GameObject* root = GameObject::Create("Root", level);
    root->AddComponent<Census>();
    root->AddComponent<Tagged>("t1");
    GameObject::Create("Child", root->GetTransform())->AddComponent<Tagged>("t2");
    EXPECT_TRUE(root->IsDormant());
    EXPECT_EQ(FindObjectOfType<Tagged>(), nullptr) << "a loading scene takes no part in queries";
    Step();
    // Even a full frame wakes nothing while the scene is loading.
    EXPECT_TRUE(TakeCalls().empty());

    SceneManager::FinishLoadingScene(level, LoadSceneMode::Single);
    // Census was added before both Tagged components yet counts t1 and t2, so the scene already
    // takes part in queries when the first Awake runs. The loaded event follows the waking, and
    // Start waits for the next frame.
    EXPECT_EQ(TakeCalls(), (Calls{"Census.Awake sees 2", "loaded Level single"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Census.Start"}));

    engine::test::LogCapture log;
    // The scene has finished loading already, so a second finish is refused with an error.
    SceneManager::FinishLoadingScene(level, LoadSceneMode::Additive);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SceneManagerTest, SceneQueriesVisitRootsComponentsThenDescendants)
{
    const Scene one = SceneManager::CreateScene("One");
    const Scene two = SceneManager::CreateScene("Two");
    GameObject* r1 = GameObject::Create("R1", one);
    r1->AddComponent<Tagged>("r1");
    GameObject* hidden = GameObject::Create("Hidden", r1->GetTransform());
    hidden->AddComponent<Tagged>("hidden");
    hidden->SetActive(false);
    GameObject::Create("C", r1->GetTransform())->AddComponent<Tagged>("c");
    r1->AddComponent<Tagged>("r1b");
    GameObject::Create("R2", one)->AddComponent<Tagged>("r2");
    GameObject::Create("S1", two)->AddComponent<Tagged>("s1");
    const Scene loading = SceneManager::BeginLoadingScene("Loading");
    GameObject::Create("L", loading)->AddComponent<Tagged>("l");

    // The visit goes depth first: both components of R1 come before its children, although r1b was
    // added after them, and R2 follows once R1's subtree is done. The inactive object is included.
    EXPECT_EQ(Labels(FindComponentsInScene<Tagged>(one)), (Calls{"r1", "r1b", "hidden", "c", "r2"}));
    EXPECT_EQ(Labels(FindComponentsInLoadedScenes<Tagged>()),
              (Calls{"r1", "r1b", "hidden", "c", "r2", "s1"}));
    // Unlike the two queries above, this one skips inactive objects, so "hidden" is absent.
    EXPECT_EQ(Labels(FindObjectsOfType<Tagged>()), (Calls{"r1", "r1b", "c", "r2", "s1"}));
    EXPECT_TRUE(FindComponentsInScene<Tagged>(loading).empty());

    // The first active one; a component queued for destruction still counts until the flush.
    r1->SetActive(false);
    // Switching R1 off also rules out its child C, which is active only in itself, so the search
    // moves on to R2.
    EXPECT_EQ(FindObjectOfType<Tagged>()->label, "r2");
    Object::Destroy(FindObjectOfType<Tagged>());
    EXPECT_EQ(FindObjectOfType<Tagged>()->label, "r2");
    Step();
    EXPECT_EQ(FindObjectOfType<Tagged>()->label, "s1");
}

TEST_F(SceneManagerTest, QueuedOperationsAdvanceOnceAtTheEndOfEachFrame)
{
    int steps = 0;
    // The callback returns true when the work is finished, here on its third call.
    auto operation = std::make_shared<StepOperation>([&] { return ++steps == 3; });
    bool completed = false;
    operation->completed.Add(GameObject::Create("Listener"), [&](AsyncOperation*) { completed = true; });
    SceneManager::QueueOperation(operation);

    int stepsSeenInUpdate = -1;
    // Copies the step count during Update, which shows whether the operation advanced before or
    // after the frame's handlers.
    struct Probe : Behaviour
    {
        int* seen = nullptr;
        const int* steps = nullptr;
        void Update() override { *seen = *steps; }
    };
    Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    probe->seen = &stepsSeenInUpdate;
    probe->steps = &steps;

    Step();
    EXPECT_EQ(stepsSeenInUpdate, 0) << "operations advance after the frame's handlers";
    EXPECT_EQ(steps, 1);
    // These two frames bring the count from 1 to 3, where the callback reports that it is done.
    Step(2);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_EQ(SceneManager::GetPendingOperationCount(), 0u);
    Step();
    // A finished operation has left the queue, so a further frame does not call it again.
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneManagerTest, AsynchronousUnloadCompletesAtTheEndOfTheFrame)
{
    const Scene level = SceneManager::CreateScene("Level");
    Ref<GameObject> object = GameObject::Create("Thing", level);
    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    // The call only queues the unload; the scene and its objects stay usable until the frame ends.
    EXPECT_FALSE(unload->IsDone());
    EXPECT_TRUE(object);
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(object);
    EXPECT_FALSE(level.IsValid());

    engine::test::LogCapture log;
    // The scene is gone by now, so its name finds nothing: the result is null and an error is
    // logged. Callers must check the pointer before using it.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Level"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SceneManagerTest, ImmediateUnloadDuringTheFrameWaitsForItsEnd)
{
    const Scene level = SceneManager::CreateScene("Level");
    struct Unloader : Behaviour
    {
        Scene scene;
        bool sceneValidAfterCall = false;
        void Update() override
        {
            // Closing the scene at once would destroy this component while its own Update is still
            // running, so the unload is put off with a warning.
            SceneManager::UnloadSceneNow(scene);
            sceneValidAfterCall = scene.IsValid();
        }
    };
    GameObject* host = GameObject::Create("Host", level);
    Unloader* unloader = host->AddComponent<Unloader>();
    unloader->scene = level;
    // The step destroys the host and its component, so the outcome is checked through a handle
    // rather than through the raw pointers.
    Ref<GameObject> handle = host;
    engine::test::LogCapture log;
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(level.IsValid());
}

TEST_F(SceneManagerTest, MovingAnObjectToAnotherScene)
{
    const Scene a = SceneManager::CreateScene("A");
    const Scene b = SceneManager::CreateScene("B");
    GameObject* root = GameObject::Create("Root", a);
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    SceneManager::MoveGameObjectToScene(root, b);
    // Moving a root carries its descendants along.
    EXPECT_EQ(child->GetScene(), b);
    EXPECT_EQ(a.GetRootCount(), 0);

    engine::test::LogCapture log;
    // Only a root can be moved by itself; the child belongs to Root's hierarchy, so this logs an
    // error.
    SceneManager::MoveGameObjectToScene(child, a);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // Parenting under an object of another scene moves the object with it.
    GameObject* stranger = GameObject::Create("Stranger", a);
    stranger->GetTransform()->SetParent(child->GetTransform());
    EXPECT_EQ(stranger->GetScene(), b);
}

TEST_F(SceneManagerTest, BatchInsideALoadingSceneWaitsForTheLoad)
{
    const Scene level = SceneManager::BeginLoadingScene("Level");
    {
        // The batch closes at the end of this block, before the load is finished, so two separate
        // holds on waking overlap.
        CreationBatch batch;
        GameObject* root = GameObject::Create("Root", level);
        root->AddComponent<coretest::Recorder>("R");
    }
    EXPECT_TRUE(TakeCalls().empty()) << "closing the batch does not wake a scene that is still loading";
    SceneManager::FinishLoadingScene(level, LoadSceneMode::Additive);
    // Awake and OnEnable come straight from finishing the load, with no Step() in between.
    EXPECT_EQ(TakeCalls(), (Calls{"R.Awake", "R.OnEnable"}));
}
