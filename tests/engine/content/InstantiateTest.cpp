/*
 * Checks what copying a blueprint or a live object produces: which references move into the copy,
 * when hooks and Awake run, where the copy is placed and what is reported when something can't be
 * copied. The fixture writes a two-object blueprint and the asset it names, then creates a scene
 * to receive the copies. Tests load the blueprint through Pair, instantiate it and inspect the
 * result; those about timing also drain the recorded calls and advance a frame with Step. Problems
 * in content go to a collector or a log capture, which has to exist before the step that reports
 * them.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentProblem.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using namespace engine;
using namespace contenttest;

namespace
{
using engine::test::ExpectNear;
using CallList = std::vector<std::string>;

// A root with a child; their movers refer to each other, to the child object, to the root's
// transform, to a list of the file's components and to a data asset outside the file.
const char* kPair = R"({"root": {
    "id": 1, "name": "Root", "transform": {"id": 2, "position": [1, 2, 3]},
    "components": [
        {"type": "Mover", "id": 3, "fields": {"partner": 13, "target": 10, "anchor": 2, "watched": [14, 10, null],
                                              "settings": "TestSettings", "speed": 4}}
    ],
    "children": [
        {"id": 10, "name": "Child", "components": [
            {"type": "Mover", "id": 13, "fields": {"partner": 3, "target": 1}},
            {"type": "Marker", "id": 14, "fields": {"value": 5}}
        ]}
    ]
}})";

class InstantiateTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        // Both files are on disk before a test calls Pair, so the root Mover's settings path can
        // be resolved to this asset.
        Write("resources/TestSettings.asset.json", R"({"type": "TestSettings"})");
        Write("resources/Pair.blueprint.json", kPair);
        // Copies made without a parent end up in this scene, which the first test checks by its
        // name.
        SceneManager::CreateScene("Level");
    }

    static Blueprint* Pair() { return Resources::Load<Blueprint>("Pair"); }
};

// Returns the object of the first child transform, so it may only be used on objects known to have
// a child.
GameObject* ChildOf(GameObject* object)
{
    return object->GetTransform()->GetChild(0)->GetGameObject();
}
}  // namespace

TEST_F(InstantiateTest, ReferencesInsideABlueprintPointIntoEachCopy)
{
    // Created before Pair loads the blueprint, so that problems from loading as well as from
    // copying are caught.
    ContentProblemCollector problems;
    GameObject* first = Instantiate(Pair());
    GameObject* second = Instantiate(Pair());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(problems.Problems().empty()) << problems.Describe();
    // Both copies exist before either is checked. A reference that led into the other copy, or
    // back to shared data, would therefore fail the pointer comparisons for one of them.
    for (GameObject* copy : {first, second})
    {
        SCOPED_TRACE(copy == first ? "first copy" : "second copy");
        GameObject* child = ChildOf(copy);
        auto* rootMover = copy->GetComponent<Mover>();
        auto* childMover = child->GetComponent<Mover>();
        ASSERT_NE(rootMover, nullptr);
        ASSERT_NE(childMover, nullptr);
        EXPECT_EQ(rootMover->speed, 4.0f);
        EXPECT_EQ(rootMover->partner.Get(), childMover);
        EXPECT_EQ(childMover->partner.Get(), rootMover);
        EXPECT_EQ(rootMover->target.Get(), child);
        EXPECT_EQ(childMover->target.Get(), copy);
        EXPECT_EQ(rootMover->anchor.Get(), copy->GetTransform());
        ASSERT_EQ(rootMover->watched.size(), 3u);
        EXPECT_EQ(rootMover->watched[0].Get(), child->GetComponent<Marker>());
        // Id 10 is the child object, while the list holds components. The child's transform is its
        // first component, even though the file gives the child no transform entry.
        EXPECT_EQ(rootMover->watched[1].Get(), child->GetTransform())
            << "an object id where a component is "
               "wanted takes the object's first one";
        // A null entry keeps its slot as an empty reference, which is why the list still has three
        // items.
        EXPECT_FALSE(rootMover->watched[2]);
        EXPECT_EQ(rootMover->settings.Get(), Resources::Load<TestSettings>("TestSettings"))
            << "references to assets stay shared";
        EXPECT_EQ(copy->GetScene().GetName(), "Level");
        EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    }
}

TEST_F(InstantiateTest, EveryObjectOfACopyExistsBeforeAnyWakesAndStartsNextFrame)
{
    // The Awake calls have been made by the time this returns; no Step is needed for them.
    GameObject* copy = Instantiate(Pair());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TakeCalls(), (CallList{"Root.Awake", "Child.Awake"}))
        << "awake inside the call, in hierarchy order";
    // The root wakes before the child, yet its partner sits on the child. The flag can only be
    // true if the child's components were already built and linked when the root woke.
    EXPECT_TRUE(copy->GetComponent<Mover>()->partnerPresentAtAwake);
    EXPECT_TRUE(ChildOf(copy)->GetComponent<Mover>()->partnerPresentAtAwake);
    EXPECT_EQ(copy->GetComponent<Mover>()->afterLoadCount, 1);
    // TakeCalls above emptied the record, so after this frame only the Start calls are left in it.
    Step();
    EXPECT_EQ(TakeCalls(), (CallList{"Root.Start", "Child.Start"}));
}

TEST_F(InstantiateTest, ParentKeepsLocalOrWorldPlacement)
{
    GameObject* parent = GameObject::Create("Parent");
    // The parent is both moved and scaled, so that keeping local placement and keeping world
    // placement give different results.
    parent->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    parent->GetTransform()->SetLocalScale(Vector3(2.0f));

    GameObject* local = Instantiate(Pair(), parent->GetTransform());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(local->GetTransform()->GetLocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
    // The local position is scaled and then shifted: 10 + 2*1 = 12, 0 + 2*2 = 4 and 0 + 2*3 = 6.
    EXPECT_EQ(local->GetTransform()->GetPosition(), Vector3(12.0f, 4.0f, 6.0f));

    // The third argument keeps the world position from the file. Under this parent that means a
    // local position of (-4.5, 1, 1.5), since (1 - 10) / 2 = -4.5.
    GameObject* world = Instantiate(Pair(), parent->GetTransform(), true);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetTransform()->GetParent(), parent->GetTransform());
    const Vector3 position = world->GetTransform()->GetPosition();
    // The world position has been turned into a local one and back, so it is compared with a
    // tolerance and not exactly.
    ExpectNear(position, Vector3(1.0f, 2.0f, 3.0f), 1e-5f);
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 2);
}

TEST_F(InstantiateTest, TypedCopiesReturnTheRootComponent)
{
    Mover* mover = Instantiate<Mover>(Pair());
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->GetName(), "Root");

    test::LogCapture log;
    // The last root at this point is the mover's object. Holding it by Ref shows after the frame
    // that only the failed copy went away and not an earlier one.
    Ref<GameObject> before(SceneManager::GetActiveScene().GetRootGameObjects().back());
    EXPECT_EQ(Instantiate<Marker>(Pair()), nullptr) << "the root has no Marker (only its child has)";
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "has no Marker on its root")) << log.Describe();
    // Counted after the failed call but before the frame ends. The rejected copy is still among
    // the roots here, and Step brings the number down by one.
    const size_t roots = SceneManager::GetActiveScene().GetRootGameObjects().size();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), roots - 1)
        << "the copy is destroyed";
    EXPECT_TRUE(before);

    // A bare nullptr carries no pointee type, so the cast is what selects the Blueprint form of
    // the call. A null blueprint yields null from both the plain and the typed form.
    EXPECT_EQ(Instantiate(static_cast<Blueprint*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate<Mover>(static_cast<Blueprint*>(nullptr)), nullptr);
}

TEST_F(InstantiateTest, CopiesOfLiveObjectsKeepTheirOutsideReferences)
{
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* original = GameObject::Create("Original");
    original->GetTransform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    GameObject* child = GameObject::Create("Inner", original->GetTransform());
    child->GetTransform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* mover = original->AddComponent<Mover>();
    auto* inner = child->AddComponent<Mover>();
    // The references cover three cases: an object outside the hierarchy, a component on the other
    // object inside it, and an asset that has no file.
    mover->target = elsewhere;
    mover->partner = inner;
    mover->speed = 7.0f;
    mover->settings = Resources::CreateInstance<TestSettings>();
    inner->partner = mover;
    original->SetTag("Tagged");
    original->SetLayer(3);
    TakeCalls();

    // Copying a component copies the object that owns it, here Inner without its parent. The
    // partner stays the original mover because that component was not part of what was copied.
    Mover* copy = Instantiate(inner);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Inner") << "a component's copy is its object's copy's component";
    EXPECT_NE(copy, inner);
    EXPECT_EQ(copy->partner.Get(), mover) << "the child alone is copied: its partner is outside the copy";

    GameObject* whole = Instantiate(original);
    ASSERT_NE(whole, nullptr);
    auto* wholeMover = whole->GetComponent<Mover>();
    EXPECT_EQ(wholeMover->target.Get(), elsewhere);
    // This time both ends of the partner link are copied, so the link moves to the new child's
    // Mover instead of staying with the original.
    EXPECT_EQ(wholeMover->partner.Get(), ChildOf(whole)->GetComponent<Mover>());
    EXPECT_EQ(wholeMover->settings.Get(), mover->settings.Get()) << "a run-time asset stays the same asset";
    EXPECT_EQ(wholeMover->speed, 7.0f);
    EXPECT_GE(mover->beforeStoreCount, 1) << "copying stores the original's fields";
    EXPECT_EQ(whole->GetTag(), "Tagged");
    EXPECT_EQ(whole->GetLayer(), 3);
    EXPECT_EQ(whole->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(whole->GetTransform()->GetPosition(), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(ChildOf(whole)->GetTransform()->GetLocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
    // Inner sat at local (0, 1, 0) under a parent at (5, 0, 0). Its lone copy has no parent, so
    // the sum (5, 1, 0) becomes its own position.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(5.0f, 1.0f, 0.0f))
        << "a copy without a parent keeps the original's world placement";
}

TEST_F(InstantiateTest, UnregisteredComponentsAreLeftOutOfACopy)
{
    // A local class that nothing registers by a type name, so a copy has no way to name it.
    class Unlisted : public Behaviour
    {
    };
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<Unlisted>();
    // Added after the unlisted component, so finding it in the copy with value 3 shows that
    // skipping one component does not end the copying of the rest.
    original->AddComponent<Marker>()->value = 3;
    test::LogCapture log;
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    ASSERT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 3);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "is not registered")) << log.Describe();
}

TEST_F(InstantiateTest, ABlueprintThatCopiesItselfStopsAtTheDepthLimit)
{
    // The Spawner refers to the blueprint it belongs to, so each copy leads to another one until
    // the depth limit steps in.
    Write(
        "resources/Loop.blueprint.json",
        R"({"root": {"name": "Loop", "components": [{"type": "Spawner", "fields": {"blueprint": "Loop"}}]}})");
    test::LogCapture log;
    GameObject* first = Instantiate(Resources::Load<Blueprint>("Loop"));
    ASSERT_NE(first, nullptr);
    // The limit is reported once, where it is reached, and not again by every copy further out.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "nested more than")) << log.Describe();
    int depth = 0;
    // Follows the chain from the outermost copy until spawned is empty. The first copy counts as
    // 1, so the chain holds exactly kMaxInstantiateDepth objects. Each of them must carry a
    // Spawner, or the walk would go through a null pointer.
    for (GameObject* at = first; at; at = at->GetComponent<Spawner>()->spawned.Get())
        ++depth;
    EXPECT_EQ(depth, kMaxInstantiateDepth);
}

TEST_F(InstantiateTest, ABlueprintReportsItsProblemsOnceAndStillCopies)
{
    // Four separate faults: a layer above 31, an unknown component type, text where a number
    // belongs, and an id that no object in the file has. The colour is valid and shows that a bad
    // field does not spoil its neighbours.
    Write("resources/Faulty.blueprint.json", R"({"root": {"name": "Faulty", "layer": 40, "components": [
        {"type": "Ghost"}, {"type": "Marker", "fields": {"value": "five", "colour": "#12345678"}},
        {"type": "Mover", "fields": {"partner": 99}}]}})");
    ContentProblemCollector problems;
    auto* blueprint = Resources::Load<Blueprint>("Faulty");
    GameObject* copy = Instantiate(blueprint);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(problems.Problems().size(), 4u) << problems.Describe();
    EXPECT_EQ(problems.Problems()[0].ToString(),
              "resources/Faulty.blueprint.json: object 'Faulty', field 'layer': 40 is not a layer (0 to 31)");
    // A component of unknown type is placed by its index in the list, while fields of known
    // components are placed by type name, as in Marker.value.
    EXPECT_EQ(problems.Problems()[1].field, "components[0].type");
    EXPECT_EQ(problems.Problems()[2].field, "Marker.value");
    EXPECT_EQ(problems.Problems()[3].field, "Mover.partner");
    // Each pair of hex digits fills one channel in written order, so #12345678 becomes 0x12, 0x34,
    // 0x56, 0x78.
    EXPECT_EQ(copy->GetComponent<Marker>()->colour, Color32(0x12, 0x34, 0x56, 0x78));
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 0);

    ASSERT_NE(Instantiate(blueprint), nullptr);
    EXPECT_EQ(problems.Problems().size(), 4u) << "the second copy stays quiet";
}
