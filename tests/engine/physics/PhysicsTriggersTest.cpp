/*
 * Checks trigger events by having listeners write what they hear into one shared log, which is
 * compared with the expected lines after a frame of one fixed step. The early tests spell those
 * lines out for small scenes of boxes; one checks body sweeps and needs no log. The last test
 * makes random changes to the hierarchy instead and compares the engine's events and kept overlaps
 * with those of a plain reference step hooked into the same physics step. The log is global, so
 * set-up clears it and each read empties it: expected lines cover only what came since the last
 * read.
 */
#include "engine/physics/PhysicsTriggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
std::vector<std::string> heard;

/// Records what its object hears as "<object> <event> <other object>".
class Listener : public Behaviour, public ITriggerHandler
{
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, const Collider& other)
    {
        heard.push_back(GetGameObject()->GetName() + " " + what + " " + other.GetGameObject()->GetName());
    }
};

class PhysicsTriggersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        heard.clear();
        // Matches the frame length FixedStep passes, so that one such frame holds one fixed step.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }

    static BoxCollider* Box(const std::string& name, const Vector3& at, bool trigger)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        object->AddComponent<Listener>();
        return box;
    }

    /// One frame of exactly one fixed step.
    static void FixedStep() { Step(1.0 / 60.0); }
    static std::vector<std::string> Take() { return std::exchange(heard, {}); }
};
}  // namespace

TEST_F(PhysicsTriggersTest, ATriggerHearsEnterThenStayThenExitOnTheFixedStepAndSoDoesTheOther)
{
    BoxCollider* gate = Box("Gate", {0, 0, 0}, true);
    BoxCollider* ball = Box("Ball", {5, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());

    // The boxes have sides of 1, so centres 0.8 apart overlap by 0.2. The trigger's side of the
    // pair is told first, then the other.
    ball->GetTransform()->SetPosition({0.8f, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate stay Ball", "Ball stay Gate"}));
    // No fixed step, no news.
    Step(0.001);
    EXPECT_TRUE(Take().empty());

    ball->GetTransform()->SetPosition({5, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit Ball", "Ball exit Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    (void)gate;
}

TEST_F(PhysicsTriggersTest, ExitsComeBeforeEntersAndASwitchedOffColliderLeavesOnlyTheOtherToHear)
{
    Box("Gate", {0, 0, 0}, true);
    BoxCollider* first = Box("First", {0.5f, 0, 0}, false);
    BoxCollider* second = Box("Second", {5, 0, 0}, false);
    FixedStep();
    // Drops the enter lines of Gate and First, which are only the starting point here.
    Take();
    // One overlap ends and another starts within the same step, which is what shows the order of
    // exits and enters.
    first->GetTransform()->SetPosition({5, 5, 0});
    second->GetTransform()->SetPosition({-0.5f, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit First", "First exit Gate", "Gate enter Second",
                                                "Second enter Gate"}));

    second->GetGameObject()->SetActive(false);
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit Second"}));
    // Two plain colliders never meet; nor does a trigger with itself.
    first->GetTransform()->SetPosition({5, 0, 0});
    Box("Rock", {5, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsTriggers::GetTriggerOverlaps().size(), 0u);
}

TEST_F(PhysicsTriggersTest, ABodySweptTowardsAColliderHitsItAtTheGap)
{
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    BoxCollider* wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    wall->GetTransform()->SetPosition({3, 0, 0});

    RaycastHit hit;
    // The direction is 2 long but the distance comes back in world units: centres 3 apart less two
    // half sides of 0.5 leave a gap of 2. That is also why a reach of 1.5 misses below.
    ASSERT_TRUE(body->SweepTest({2, 0, 0}, hit, 5.0f));
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(hit.collider, wall);
    EXPECT_FALSE(body->SweepTest({1, 0, 0}, hit, 1.5f));
    EXPECT_FALSE(body->SweepTest({-1, 0, 0}, hit, 10.0f));
    // Touching counts at once.
    wall->GetTransform()->SetPosition({1, 0, 0});
    // The faces meet at x 0.5 and the sweep runs along them, not into the wall; it still counts as
    // a hit at distance 0.
    ASSERT_TRUE(body->SweepTest({0, 1, 0}, hit, 0.001f));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

// The step follows what becomes of colliders in play: one made plain and turned into a trigger later,
// the only trigger switched off (the other still hears the exit) and on again, then destroyed (nobody
// hears an exit).
TEST_F(PhysicsTriggersTest, ATriggerTurnedOnSwitchedAndDestroyedInPlayIsFollowed)
{
    BoxCollider* gate = Box("Gate", {0, 0, 0}, false);
    Box("Ball", {0.5f, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());

    gate->isTrigger = true;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));
    gate->enabled = false;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ball exit Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    // The overlap ended when the gate went off, so coming back counts as a new enter, not a stay.
    gate->enabled = true;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));

    // Destroy leaves the gate in play for the fixed step of this frame, hence one more stay. By
    // the next step it is gone, and the pair ends without an exit.
    Object::Destroy(gate->GetGameObject());
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate stay Ball", "Ball stay Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(PhysicsTriggers::GetTriggerOverlaps().empty());

    // A trigger made and torn down at once leaves nothing behind for the step to read.
    GameObject* brief = GameObject::Create("Brief");
    brief->AddComponent<SphereCollider>()->isTrigger = true;
    Object::DestroyImmediate(brief);
    FixedStep();
    EXPECT_TRUE(Take().empty());
}

namespace
{
using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

/// The trigger step as it was when it walked the scenes for its colliders on every fixed step: what it
/// would deliver, as the listeners write it down, and the overlaps it would keep.
class WalkedTriggerStep
{
public:
    // Hides the global log of the same name inside this class, so Tell writes here and the two
    // logs stay apart.
    std::vector<std::string> heard;
    // Carried from one Run to the next. Its order matters: stays are delivered in it, and the test
    // compares it with the engine's.
    std::vector<Pair> overlaps;

    // Finds the pairs that overlap now, sorts them against those of the last run into ended,
    // started and kept, stores the new list and then tells the listeners. Pairs are ordered,
    // trigger first. If two triggers A and B are kept as (A, B) and B then moves ahead of A in the
    // walk, the new pair is (B, A): the old one exits and the new one enters in the same step.
    void Run()
    {
        std::vector<Collider*> colliders;
        for (Collider* collider : FindObjectsOfType<Collider>())
        {
            if (Live(collider))
                colliders.push_back(collider);
        }
        std::vector<Pair> now;
        for (Collider* trigger : colliders)
        {
            if (!trigger->isTrigger)
                continue;
            for (Collider* other : colliders)
            {
                if (other == trigger || other->GetGameObject() == trigger->GetGameObject())
                    continue;
                // Two overlapping triggers would find each other twice. With A before B in the
                // walk, A adds (A, B), and B's turn finds that pair and skips it.
                if (other->isTrigger && Has(now, other, trigger))
                    continue;
                // Compares bounds only, so a sphere counts by the box around it.
                if (trigger->GetBounds().Intersects(other->GetBounds()))
                    now.emplace_back(trigger, other);
            }
        }
        std::vector<Pair> kept;
        std::vector<Pair> ended;
        // Goes through the old list, so surviving pairs keep their old order. A pair with a
        // destroyed collider reads null on that side, matches nothing in the new list and lands in
        // ended.
        for (const Pair& pair : overlaps)
            (Has(now, pair.first.Get(), pair.second.Get()) ? kept : ended).push_back(pair);
        std::vector<Pair> started;
        for (const Pair& pair : now)
        {
            if (!Has(kept, pair.first.Get(), pair.second.Get()))
                started.push_back(pair);
        }
        // Kept pairs come first and new ones follow in walk order; a pair therefore holds its
        // place for as long as it lasts.
        overlaps = kept;
        overlaps.insert(overlaps.end(), started.begin(), started.end());
        for (const auto& [pairs, what] : {std::pair{&ended, "exit"}, {&started, "enter"}, {&kept, "stay"}})
        {
            for (const Pair& pair : *pairs)
            {
                Tell(pair.first.Get(), pair.second.Get(), what);
                Tell(pair.second.Get(), pair.first.Get(), what);
            }
        }
    }

private:
    // Decides both who takes part in overlaps and who may be told of one.
    static bool Live(const Collider* collider)
    {
        const GameObject* object = collider ? collider->GetGameObject() : nullptr;
        return object && collider->enabled && object->GetActiveInHierarchy() && !object->IsBeingDestroyed();
    }
    static bool Has(const std::vector<Pair>& pairs, const Collider* first, const Collider* second)
    {
        return std::any_of(pairs.begin(), pairs.end(),
                           [&](const Pair& p) { return p.first.Get() == first && p.second.Get() == second; });
    }
    void Tell(const Collider* receiver, const Collider* other, const char* what)
    {
        // The receiver must be live, but the other only has to exist. A switched-off collider is
        // therefore still named in the exit its partner hears, while a destroyed one gives no
        // event.
        if (!Live(receiver) || !other)
            return;
        for (const Listener* listener : receiver->GetGameObject()->GetComponents<Listener>())
            heard.push_back(listener->GetGameObject()->GetName() + " " + what + " " +
                            other->GetGameObject()->GetName());
    }
};

// Strips the references down to addresses, so two overlap lists compare pair by pair and in order.
std::vector<std::pair<Collider*, Collider*>> Plain(const std::vector<Pair>& pairs)
{
    std::vector<std::pair<Collider*, Collider*>> plain;
    for (const Pair& pair : pairs)
        plain.emplace_back(pair.first.Get(), pair.second.Get());
    return plain;
}
}  // namespace

// Colliders made, moved between parents, siblings and scenes, switched off and on, turned into triggers
// and destroyed in play, scenes opened, loaded late and closed: at every fixed step the triggers deliver
// the same events in the same order, and keep the same overlaps, as the step that walked the scenes.
TEST_F(PhysicsTriggersTest, TriggersDeliverInTheSceneWalksOrderWhateverBecomesOfTheHierarchy)
{
    WalkedTriggerStep walked;
    int walkedSteps = 0;
    // Runs the reference inside the physics step, where it sees the hierarchy as the real trigger
    // step does; after the frame, objects waiting for destruction would already be gone.
    const int hook = FrameDriver::physicsStep.Add(
        [&]
        {
            walked.Run();
            ++walkedSteps;
        },
        0, "walked trigger step");

    // A fixed seed repeats the same draws every run, so a failure comes back at the same step.
    std::mt19937 random(23);
    const auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    // Keeps positions within 1.5 of the origin on each axis, crowded enough for overlaps to start
    // and end often.
    const auto place = [&random]
    {
        std::uniform_real_distribution<float> along(-1.5f, 1.5f);
        return Vector3(along(random), along(random), along(random));
    };
    // References, not pointers: destroying a parent or closing a scene also destroys objects
    // listed here, and those then read as null.
    std::vector<Ref<GameObject>> objects;
    std::vector<Scene> scenes{SceneManager::CreateScene("First")};
    Scene loading;
    int loadingFor = 0;
    int made = 0;
    // One count for each case of the switch; its size must match the 14 in the draw below.
    std::vector<int> done(14, 0);

    const auto pick = [&]() -> GameObject*
    {
        // Drops dead entries before drawing, so callers get a live object, or null when none is
        // left.
        std::erase_if(objects, [](const Ref<GameObject>& o) { return !o || o->IsBeingDestroyed(); });
        return objects.empty() ? nullptr : objects[random() % objects.size()].Get();
    };
    const auto make = [&](Transform* parent, Scene scene)
    {
        // The running number keeps names unique, so a line in the log points to one object.
        const std::string name = "O" + std::to_string(made++);
        GameObject* object = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
        object->GetTransform()->SetPosition(place());
        if (chance(50))
            object->AddComponent<SphereCollider>()->isTrigger = chance(40);
        else
            object->AddComponent<BoxCollider>()->isTrigger = chance(40);
        object->AddComponent<Listener>();
        objects.emplace_back(object);
        return object;
    };
    for (int i = 0; i < 12; ++i)
        make(nullptr, scenes.front());

    for (int step = 0; step < 600; ++step)
    {
        for (int change = 0; change < 3; ++change)
        {
            const int what = int(random() % 14);
            GameObject* object = pick();
            // With nothing left to change, only making a new object goes ahead.
            if (!object && what != 0)
                continue;
            ++done[size_t(what)];
            switch (what)
            {
                case 0:  // a new object, at the top of a scene or under another
                    make(object && chance(60) ? object->GetTransform() : nullptr,
                         scenes[random() % scenes.size()]);
                    break;
                case 1:  // a second collider on an object already in the hierarchy
                    // Made last, yet it belongs beside the object's first collider in the walk, so
                    // order of creation is not enough.
                    object->AddComponent<BoxCollider>()->isTrigger = chance(50);
                    break;
                case 2:  // a new parent, or none
                {
                    GameObject* parent = pick();
                    if (chance(20) || !parent)
                        object->GetTransform()->SetParent(nullptr);
                    else if (!parent->GetTransform()->IsChildOf(object->GetTransform()))
                        object->GetTransform()->SetParent(parent->GetTransform());
                    break;
                }
                case 3:
                    // Changes the walk's order without making, destroying or moving any collider
                    // in space.
                    object->GetTransform()->SetSiblingIndex(int(random() % 6));
                    break;
                case 4:
                    object->SetActive(!object->GetActiveSelf());
                    break;
                case 5:
                    // An object can be without a collider, since case 8 sometimes destroys just
                    // that.
                    if (Collider* collider = object->GetComponent<Collider>())
                        collider->enabled = !collider->enabled;
                    break;
                case 6:
                    if (Collider* collider = object->GetComponent<Collider>())
                        collider->isTrigger = !collider->isTrigger;
                    break;
                case 7:
                    object->GetTransform()->SetPosition(place());
                    break;
                case 8:
                    Object::Destroy(chance(70) ? static_cast<Object*>(object)
                                               : static_cast<Object*>(object->GetComponent<Collider>()));
                    break;
                case 9:
                    Object::DestroyImmediate(object);
                    break;
                case 10:  // a root into another scene, or kept across loads
                    if (!object->GetTransform()->GetParent())
                    {
                        if (chance(30))
                            Object::DontDestroyOnLoad(object);
                        else
                            SceneManager::MoveGameObjectToScene(object, scenes[random() % scenes.size()]);
                    }
                    break;
                case 11:  // a scene opened in code, ahead of the persistent one
                    if (scenes.size() < 4)
                        scenes.push_back(SceneManager::CreateScene("S" + std::to_string(step)));
                    break;
                case 12:  // a scene whose objects are made while it loads, finished a few steps later
                    if (!loading.IsValid())
                    {
                        loading = SceneManager::BeginLoadingScene("L" + std::to_string(step));
                        // Counted down from this same step on: 1 finishes the load before this
                        // step's frame, 5 lets four fixed steps run while it is loading.
                        loadingFor = 1 + int(random() % 5);
                        for (int i = 0; i < 3; ++i)
                            make(nullptr, loading);
                    }
                    break;
                case 13:  // a scene closed with everything in it
                    if (scenes.size() > 1)
                    {
                        // Index 0 is left out, so there is always a scene for new objects: with
                        // three scenes this gives 1 or 2.
                        const size_t index = 1 + random() % (scenes.size() - 1);
                        SceneManager::UnloadSceneNow(scenes[index]);
                        scenes.erase(scenes.begin() + std::ptrdiff_t(index));
                    }
                    break;
            }
        }
        if (loading.IsValid() && --loadingFor <= 0)
        {
            SceneManager::FinishLoadingScene(loading, LoadSceneMode::Additive);
            // Listed only once loaded; until then no draw can close this scene or move roots into
            // it.
            scenes.push_back(loading);
            loading = Scene();
        }

        // Only the log is cleared. The overlaps must carry over, or every kept pair would enter
        // again.
        walked.heard.clear();
        walkedSteps = 0;
        FixedStep();
        // The reference must have run once in this frame, or the comparisons below would set
        // different numbers of steps against each other.
        ASSERT_EQ(walkedSteps, 1) << "at step " << step;
        ASSERT_EQ(Take(), walked.heard) << "at step " << step;
        ASSERT_EQ(Plain(PhysicsTriggers::GetTriggerOverlaps()), Plain(walked.overlaps)) << "at step " << step;
        // The registry that the trigger step, the physics world and the queries read instead of the walk
        // is in the walk's order.
        const std::vector<Collider*> inWalk = FindComponentsInLoadedScenes<Collider>();
        ASSERT_EQ(Collider::Registry().InWalkOrder(), std::vector<Component*>(inWalk.begin(), inWalk.end()))
            << "at step " << step;
    }
    // The hook holds this test's locals by reference, so it has to go before they do.
    FrameDriver::physicsStep.Remove(hook);
    // 1800 draws over 14 cases give about 128 each; a count of zero means the run did not cover
    // that change.
    for (size_t what = 0; what < done.size(); ++what)
        EXPECT_GT(done[what], 0) << "change " << what << " never happened";
}
