/*
 * Exercises the scene helpers on live hierarchies: creating and finding objects by name or path,
 * walking up and down, getting components, destroying, ordering, layers, name prefixes and colour
 * channels. Most tests build a small tree with Make, call a helper and compare pointers or names,
 * so identity and order both count. The tests of destruction order read a shared list that
 * DestroyRecorder fills, and use Step to end a frame. LogCapture is there for calls that must stay
 * silent or must log an exact message.
 */
#include "foundation/scene/SceneObjectUtils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using namespace engine;
using namespace holms;
using engine::test::ExpectNear;
using engine::test::ExpectSameRotation;
using engine::test::LogCapture;

namespace
{
// Object names in the order their OnDestroy ran. The list outlives a single test, so SetUp empties
// it before each one.
std::vector<std::string> destroyed;

class Marker : public Behaviour
{
};

// A second type that the tests do not put on their objects themselves, for searches that must find
// nothing at first.
class OtherMarker : public Behaviour
{
};

class DestroyRecorder : public Behaviour
{
public:
    // Stores the name and not a pointer, because the object is gone by the time a test reads the
    // list.
    void OnDestroy() override { destroyed.push_back(GetName()); }
};

class SceneObjectUtilsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        destroyed.clear();
    }

    // Returns the transform because most of the hierarchy helpers take and return transforms.
    // Without a parent the new object is a root.
    static Transform* Make(const std::string& name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }

    static std::vector<std::string> NamesOf(const std::vector<Transform*>& transforms)
    {
        std::vector<std::string> names;
        for (const Transform* transform : transforms)
            names.push_back(transform->GetName());
        return names;
    }

    // A parent away from the origin, turned and scaled, so that kept local and kept world placement differ.
    static Transform* MakePlacedParent(const std::string& name)
    {
        Transform* parent = Make(name);
        // Under this parent an identity local placement means world position (1, 2, 3) and world
        // scale 2, while an identity world placement means position 0 and scale 1. A test can
        // therefore tell which of the two was kept.
        parent->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        parent->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        parent->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        return parent;
    }
};
}  // namespace

// --- Creation ----------------------------------------------------------------------------------------

TEST_F(SceneObjectUtilsTest, CreateKeepsLocalPlacementUnderTheParent)
{
    Transform* parent = MakePlacedParent("Parent");
    Transform* created = SceneObjectUtils::Create(parent, "Child");

    EXPECT_EQ(created->GetName(), "Child");
    EXPECT_EQ(created->GetParent(), parent);
    ExpectNear(created->GetLocalPosition(), Vector3(0.0f), 1e-5f);
    ExpectSameRotation(created->GetLocalRotation(), QuaternionIdentity(), 1e-5f);
    ExpectNear(created->GetLocalScale(), Vector3(1.0f), 1e-5f);
    // A local position of zero falls on the parent's own position in the world.
    ExpectNear(created->GetPosition(), Vector3(1.0f, 2.0f, 3.0f), 1e-5f);
}

TEST_F(SceneObjectUtilsTest, CreateWithoutParentMakesARootOfTheActiveScene)
{
    SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    // Set by hand, so that the expected scene does not depend on which one is active after two
    // have been created.
    SceneManager::SetActiveScene(second);

    Transform* created = SceneObjectUtils::Create(nullptr, "Loose");

    EXPECT_EQ(created->GetParent(), nullptr);
    EXPECT_EQ(created->GetGameObject()->GetScene(), second);
}

TEST_F(SceneObjectUtilsTest, CreateOfAComponentTypeAddsItToTheNewObject)
{
    Transform* parent = Make("Parent");
    Marker* marker = SceneObjectUtils::Create<Marker>(parent, "WithMarker");

    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform()->GetParent(), parent);
    EXPECT_EQ(marker->GetName(), "WithMarker");
    // An object has its Transform from the start, so this type needs no adding and the call just
    // hands back the new object's own.
    EXPECT_EQ(SceneObjectUtils::Create<Transform>(parent, "Plain")->GetName(), "Plain");
}

TEST_F(SceneObjectUtilsTest, FindCreateChildFindsByExactNameOnly)
{
    Transform* parent = Make("Parent");
    Transform* door = Make("Door", parent);

    EXPECT_EQ(SceneObjectUtils::FindCreateChild(parent, "Door"), door);
    // Differs from Door in case alone, which is enough to count as missing, so a second child is
    // made.
    Transform* lower = SceneObjectUtils::FindCreateChild(parent, "door");

    EXPECT_NE(lower, door);
    EXPECT_EQ(lower->GetName(), "door");
    EXPECT_EQ(parent->GetChildCount(), 2);
    // The child made by the earlier call is found now, so repeated calls do not pile up children.
    EXPECT_EQ(SceneObjectUtils::FindCreateChild(parent, "door"), lower);
}

TEST_F(SceneObjectUtilsTest, FindCreateChildKeepsWorldPlacementOfANewChild)
{
    Transform* parent = MakePlacedParent("Parent");
    // Unlike Create, this keeps the world placement of a new child. The child stays at the world
    // origin with scale 1, so its local values have to undo the parent's: a local scale of 0.5
    // under a parent scaled by 2.
    Transform* created = SceneObjectUtils::FindCreateChild(parent, "Child");

    EXPECT_EQ(created->GetParent(), parent);
    ExpectNear(created->GetPosition(), Vector3(0.0f), 1e-5f);
    ExpectSameRotation(created->GetRotation(), QuaternionIdentity(), 1e-5f);
    ExpectNear(created->GetLossyScale(), Vector3(1.0f), 1e-5f);
}

TEST_F(SceneObjectUtilsTest, FindCreateChildOfAComponentTypeAddsItOnce)
{
    Transform* parent = Make("Parent");
    Marker* first = SceneObjectUtils::FindCreateChild<Marker>(parent, "Slot");
    // Finds both the child and its marker, so neither is made a second time; the two counts below
    // check each of them.
    Marker* second = SceneObjectUtils::FindCreateChild<Marker>(parent, "Slot");

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(parent->GetChildCount(), 1);
    EXPECT_EQ(first->GetGameObject()->GetComponents<Marker>().size(), 1u);
}

TEST_F(SceneObjectUtilsTest, FindCreateChildWithoutParentSearchesTheRootsOfEveryLoadedScene)
{
    const Scene first = SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    // The second scene is made active so that the look-up and the creation point to different
    // scenes: the match comes from the first scene in order, the new object goes to the active
    // one.
    SceneManager::SetActiveScene(second);
    GameObject* inFirst = GameObject::Create("Shared", first);
    GameObject::Create("Shared", second);

    EXPECT_EQ(SceneObjectUtils::FindCreateChild(nullptr, "Shared"), inFirst->GetTransform())
        << "scenes are searched in the engine's order";

    // No scene has a root of this name, so the search falls through to creating one.
    Transform* created = SceneObjectUtils::FindCreateChild(nullptr, "New");
    EXPECT_EQ(created->GetParent(), nullptr);
    EXPECT_EQ(created->GetGameObject()->GetScene(), second) << "created in the active scene";
}

TEST_F(SceneObjectUtilsTest, FindOrCreateHeirarchyTwiceReturnsTheSameRootAndCreatesNothingMore)
{
    Transform* first = SceneObjectUtils::FindOrCreateHeirarchy("Environment");
    // Counted after the first call, so the number already includes the root it made and must not
    // change again.
    const int roots = SceneManager::GetActiveScene().GetRootCount();
    Transform* second = SceneObjectUtils::FindOrCreateHeirarchy("Environment");

    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetParent(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), roots);
}

TEST_F(SceneObjectUtilsTest, FindOrCreateHeirarchyWalksAndCreatesEveryLevel)
{
    // Two of the three levels exist beforehand, so one call has to find Cameras and Yaw and create
    // Target.
    Transform* cameras = Make("Cameras");
    Transform* yaw = Make("Yaw", cameras);

    Transform* target = SceneObjectUtils::FindOrCreateHeirarchy("Cameras/Yaw/Target");

    EXPECT_EQ(target->GetName(), "Target");
    EXPECT_EQ(target->GetParent(), yaw);
    // Joining the names from the root gives back the path that was asked for.
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(target), "Cameras/Yaw/Target");
    // The list form with the same levels ends at the same object.
    EXPECT_EQ(SceneObjectUtils::FindOrCreateHeirarchy(std::vector<std::string>{"Cameras", "Yaw", "Target"}),
              target);
}

TEST_F(SceneObjectUtilsTest, FindOrCreateHeirarchyKeepsEmptyLevels)
{
    // Splits into the three levels "a", "" and "b". The empty one becomes an object with an empty
    // name; if it were dropped, the joined name would be "a/b" and no longer match the path.
    Transform* b = SceneObjectUtils::FindOrCreateHeirarchy("a//b");

    ASSERT_NE(b->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent()->GetName(), "");
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(b), "a//b");
}

TEST_F(SceneObjectUtilsTest, FindOrCreateHeirarchyFromAParent)
{
    Transform* parent = Make("Parent");

    // With no levels to walk the start itself is the answer, and that holds for a null start too.
    EXPECT_EQ(SceneObjectUtils::FindOrCreateHeirarchy(parent, {}), parent);
    EXPECT_EQ(SceneObjectUtils::FindOrCreateHeirarchy(nullptr, {}), nullptr);
    Transform* deep = SceneObjectUtils::FindOrCreateHeirarchy(parent, std::vector<std::string>{"x", "y"});
    // The joined name begins at the root, so it includes the parent the walk started from.
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(deep), "Parent/x/y");
}

TEST_F(SceneObjectUtilsTest, CreateHeirarchyNumbersRepeatedLastLevels)
{
    Transform* root = Make("Root");
    // The same path is asked for three times. The first last level keeps the plain name, and
    // numbering starts at 1 with the second.
    const std::string names[] = {"Light", "Light 1", "Light 2"};
    for (const std::string& expected : names)
    {
        Transform* light = SceneObjectUtils::CreateHeirarchy("Lights/Light", root);
        EXPECT_EQ(light->GetName(), expected);
    }

    ASSERT_EQ(root->GetChildCount(), 1) << "the Lights level is created once";
    const Transform* lights = root->GetChild(0);
    EXPECT_EQ(lights->GetName(), "Lights");
    // New children are added at the end, so they stand in order of creation.
    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllChildren(lights)),
              (std::vector<std::string>{"Light", "Light 1", "Light 2"}));
}

TEST_F(SceneObjectUtilsTest, CreateHeirarchyTakesTheFirstFreeNumber)
{
    Transform* parent = Make("Parent");
    Make("Light", parent);
    // Leaves a gap at 1, to tell the first free number from one more than the highest.
    Make("Light 2", parent);

    // Light is taken and 1 is free, so the result is Light 1. In the next call 1 and 2 are both
    // taken, which leads to Light 3.
    EXPECT_EQ(SceneObjectUtils::CreateHeirarchy("Light", parent)->GetName(), "Light 1");
    EXPECT_EQ(SceneObjectUtils::CreateHeirarchy("Light", parent)->GetName(), "Light 3");
}

TEST_F(SceneObjectUtilsTest, CreateHeirarchyWithoutParentUsesTheNameUnchanged)
{
    Transform* existing = Make("Solo");
    // With no parent the last level is neither looked up nor numbered, so a second root called
    // Solo appears beside the first.
    Transform* created = SceneObjectUtils::CreateHeirarchy("Solo");

    EXPECT_NE(created, existing);
    EXPECT_EQ(created->GetName(), "Solo");
    EXPECT_EQ(created->GetParent(), nullptr);
}

TEST_F(SceneObjectUtilsTest, CreateHeirarchyKeepsLocalPlacementOfTheLastLevel)
{
    Transform* root = MakePlacedParent("Root");
    // The last level behaves like Create, keeping its local placement, and not like
    // FindCreateChild, which keeps the world placement.
    Transform* created = SceneObjectUtils::CreateHeirarchy("Level", root);

    EXPECT_EQ(created->GetParent(), root);
    ExpectNear(created->GetLocalPosition(), Vector3(0.0f), 1e-5f);
    ExpectNear(created->GetLocalScale(), Vector3(1.0f), 1e-5f);
}

// --- Look-up and hierarchy tests -----------------------------------------------------------------------

TEST_F(SceneObjectUtilsTest, FindHeirarchyStopsAtTheFirstMatchingRoot)
{
    const Scene first = SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    GameObject* rootA = GameObject::Create("Root", first);
    GameObject* rootB = GameObject::Create("Root", second);
    Transform* inA = Make("Inner", rootA->GetTransform());
    // Makes Root/OnlyInB a real path, but only in the second scene.
    Make("OnlyInB", rootB->GetTransform());
    LogCapture log;

    EXPECT_EQ(SceneObjectUtils::FindHeirarchy("Root", {"Inner"}), inA);
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy("Root", {"OnlyInB"}), nullptr)
        << "the search ends at the first root named Root";
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy("Nowhere", {}), nullptr);
    // With no levels below it, the root itself is returned.
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy(std::string_view("Root"), {}), rootA->GetTransform());
    // Finding nothing is an ordinary answer here, so none of these calls may log.
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(SceneObjectUtilsTest, FindHeirarchyFromATransformStopsAtAMissingLevel)
{
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* c = Make("C", b);

    EXPECT_EQ(SceneObjectUtils::FindHeirarchy(a, {"B", "C"}), c);
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy(a, {"C"}), nullptr) << "only direct children per level";
    // The walk ends at the missing X; it does not skip the level and go on to look for C.
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy(a, {"X", "C"}), nullptr);
}

TEST_F(SceneObjectUtilsTest, FindChildRecursivelySearchesDepthFirstAndNeverMatchesItself)
{
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    Transform* d = Make("D", b);
    Transform* c = Make("C", a);
    // This twin is three levels below A and the one under C only two, so a search level by level
    // would return the other one.
    Transform* deepTwin = Make("Twin", d);
    Make("Twin", c);

    EXPECT_EQ(SceneObjectUtils::FindChildRecursively(a, "C"), c);
    EXPECT_EQ(SceneObjectUtils::FindChildRecursively(a, "Twin"), deepTwin)
        << "B's subtree is walked before C";
    // The start is not one of its own descendants, so its name is not considered.
    EXPECT_EQ(SceneObjectUtils::FindChildRecursively(a, "A"), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindChildRecursively(a, "E"), nullptr);
}

TEST_F(SceneObjectUtilsTest, IsInParentHeirarchyCountsAncestorsOnly)
{
    Transform* top = Make("Top");
    Transform* middle = Make("Middle", top);
    Transform* leaf = Make("Leaf", middle);
    Transform* other = Make("Other");

    // The first argument is where the climb begins, the second is the ancestor looked for.
    EXPECT_TRUE(SceneObjectUtils::IsInParentHeirarchy(leaf, middle));
    EXPECT_TRUE(SceneObjectUtils::IsInParentHeirarchy(leaf, top));
    EXPECT_FALSE(SceneObjectUtils::IsInParentHeirarchy(leaf, leaf));
    EXPECT_FALSE(SceneObjectUtils::IsInParentHeirarchy(top, leaf));
    EXPECT_FALSE(SceneObjectUtils::IsInParentHeirarchy(leaf, other));
    // The cast selects the overload for transforms; a null ancestor is simply not found.
    EXPECT_FALSE(SceneObjectUtils::IsInParentHeirarchy(leaf, static_cast<const Transform*>(nullptr)));

    Marker* leafMarker = leaf->GetGameObject()->AddComponent<Marker>();
    Marker* topMarker = top->GetGameObject()->AddComponent<Marker>();
    // For components the answer depends on the objects they sit on: Leaf is below Top, but not the
    // other way round.
    EXPECT_TRUE(SceneObjectUtils::IsInParentHeirarchy(leafMarker, topMarker));
    EXPECT_FALSE(SceneObjectUtils::IsInParentHeirarchy(topMarker, leafMarker));
}

TEST_F(SceneObjectUtilsTest, FindComponentInParentHeirarchyLooksAtItselfThenUpwards)
{
    Transform* top = Make("Top");
    Transform* middle = Make("Middle", top);
    Transform* leaf = Make("Leaf", middle);
    Marker* topMarker = top->GetGameObject()->AddComponent<Marker>();
    // Middle lies between Leaf and the only marker, so the climb has to pass through an inactive
    // object to reach it.
    middle->GetGameObject()->SetActive(false);

    EXPECT_EQ(SceneObjectUtils::FindComponentInParentHeirarchy<Marker>(leaf->GetGameObject()), topMarker)
        << "inactive objects on the way are walked through";
    Marker* leafMarker = leaf->GetGameObject()->AddComponent<Marker>();
    // The start is looked at first, so its own marker now wins over the one on Top.
    EXPECT_EQ(SceneObjectUtils::FindComponentInParentHeirarchy<Marker>(leaf), leafMarker);
    // The climb runs out at the root and gives null.
    EXPECT_EQ(SceneObjectUtils::FindComponentInParentHeirarchy<OtherMarker>(leaf), nullptr);
}

TEST_F(SceneObjectUtilsTest, GetFullHeirarchyNameJoinsFromTheRoot)
{
    Transform* level = Make("Level");
    // The inner call runs first, so Props already hangs below Level when Door is put under it.
    Transform* door = Make("Door", Make("Props", level));

    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(door), "Level/Props/Door");
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(door, " > "), "Level > Props > Door");
    // A single level brings no separator with it.
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(level), "Level");
    EXPECT_EQ(SceneObjectUtils::GetFullHeirarchyName(nullptr), "");
}

TEST_F(SceneObjectUtilsTest, GetAllSiblingsOfARootListsTheRootsOfItsSceneOnly)
{
    const Scene first = SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    GameObject::Create("R1", first);
    GameObject* r2 = GameObject::Create("R2", first);
    // Made between the roots of the first scene, so a list that did not keep scenes apart would
    // show it in the middle.
    GameObject::Create("Elsewhere", second);
    GameObject::Create("R3", first);

    // A root has no parent whose children could be listed, so its scene supplies the list. The
    // object asked about is in it.
    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllSiblings(r2->GetTransform())),
              (std::vector<std::string>{"R1", "R2", "R3"}));
}

TEST_F(SceneObjectUtilsTest, GetAllSiblingsOfAChildListsItsParentsChildren)
{
    Transform* parent = Make("Parent");
    Transform* first = Make("First", parent);
    Make("Second", parent);
    // One level deeper, to show that neither list goes down into children.
    Make("Grandchild", first);

    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllSiblings(first)),
              (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllChildren(parent)),
              (std::vector<std::string>{"First", "Second"}));
}

TEST_F(SceneObjectUtilsTest, GetAllSiblingsOfATypeKeepsThoseThatHaveIt)
{
    Transform* parent = Make("Parent");
    Marker* a = Make("A", parent)->GetGameObject()->AddComponent<Marker>();
    Make("B", parent);
    Marker* c = Make("C", parent)->GetGameObject()->AddComponent<Marker>();

    // The component passed in is part of the result; B has no marker and is left out.
    EXPECT_EQ(SceneObjectUtils::GetAllSiblings<Marker>(c), (std::vector<Marker*>{a, c}));
}

// --- Components --------------------------------------------------------------------------------------

TEST_F(SceneObjectUtilsTest, GetOrAddComponentAddsOnlyWhenMissing)
{
    GameObject* object = GameObject::Create("Object");
    Marker* added = SceneObjectUtils::GetOrAddComponent<Marker>(object);

    ASSERT_NE(added, nullptr);
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<Marker>(object), added);
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<Marker>(added), added) << "a behaviour means its object";
    // Three calls have been made by now, and still there is one marker.
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_TRUE(SceneObjectUtils::HasComponent<Marker>(object));
    EXPECT_FALSE(SceneObjectUtils::HasComponent<OtherMarker>(object));
}

TEST_F(SceneObjectUtilsTest, GetInChildrenOrAddComponentSearchesActiveDescendants)
{
    Transform* root = Make("Root");
    Transform* hidden = Make("Hidden", root);
    Transform* shown = Make("Shown", root);
    hidden->GetGameObject()->AddComponent<Marker>();
    hidden->GetGameObject()->SetActive(false);

    // OtherMarker is used here so that the component this call adds does not get in the way of the
    // Marker searches below.
    EXPECT_EQ(
        SceneObjectUtils::GetInChildrenOrAddComponent<OtherMarker>(root->GetGameObject())->GetGameObject(),
        root->GetGameObject())
        << "none below: added to the object itself";

    Marker* visible = shown->GetGameObject()->AddComponent<Marker>();
    // Hidden stands before Shown among the children, so its marker would be found first if
    // inactive objects counted.
    EXPECT_EQ(SceneObjectUtils::GetInChildrenOrAddComponent<Marker>(root->GetGameObject()), visible)
        << "the inactive child's marker is skipped";

    Marker* own = root->GetGameObject()->AddComponent<Marker>();
    // Given a behaviour, the search starts at that behaviour's object, so the marker on Root plays
    // no part.
    EXPECT_EQ(SceneObjectUtils::GetInChildrenOrAddComponent<Marker>(visible), visible);
    EXPECT_EQ(SceneObjectUtils::GetInChildrenOrAddComponent<Marker>(root->GetGameObject()), own)
        << "the object's own component comes first";
}

TEST_F(SceneObjectUtilsTest, GetInChildrenOrAddComponentOnAnInactiveObjectFindsItsOwn)
{
    GameObject* object = GameObject::Create("Inactive");
    Marker* own = object->AddComponent<Marker>();
    // The search below an object skips inactive ones. The object's own component must be found all
    // the same, or each call would add another.
    object->SetActive(false);

    EXPECT_EQ(SceneObjectUtils::GetInChildrenOrAddComponent<Marker>(object), own);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}

// --- Destruction, order, layers and names --------------------------------------------------------------

TEST_F(SceneObjectUtilsTest, SafeDestroyIsDeferredAndIgnoresNone)
{
    GameObject* object = GameObject::Create("Object");
    Marker* marker = object->AddComponent<Marker>();
    // A Ref turns false once its target is destroyed, so it can be asked after the frame without
    // touching a dead object.
    const Ref<Marker> markerRef(marker);

    // Null means there is nothing to do.
    SceneObjectUtils::SafeDestroy(nullptr);
    SceneObjectUtils::SafeDestroy(marker);
    EXPECT_TRUE(markerRef) << "present until the end of the frame";
    Step();
    EXPECT_FALSE(markerRef);
    // Only the component is gone; its object lives on and can still be asked.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneObjectUtilsTest, SafeDestroyChildrenDestroysFromTheLastChildAtTheEndOfTheFrame)
{
    Transform* parent = Make("Parent");
    for (const char* name : {"A", "B", "C"})
        Make(name, parent)->GetGameObject()->AddComponent<DestroyRecorder>();

    SceneObjectUtils::SafeDestroyChildren(parent->GetGameObject());
    EXPECT_EQ(parent->GetChildCount(), 3) << "children are still counted until the end of the frame";
    Step();

    EXPECT_EQ(parent->GetChildCount(), 0);
    // Marked from the last child to the first, and destroyed in that order when the frame ends.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SceneObjectUtilsTest, SafeDestroyChildrenSkipsTheObjectsToKeep)
{
    Transform* parent = Make("Parent");
    Make("A", parent);
    GameObject* keepB = Make("B", parent)->GetGameObject();
    Make("C", parent);
    GameObject* keepD = Make("D", parent)->GetGameObject();
    GameObject* unrelated = GameObject::Create("Unrelated");

    // The list is not in child order and names an object that is no child at all; neither may
    // change which children are kept.
    const std::vector<GameObject*> keep{keepD, unrelated, keepB};
    SceneObjectUtils::SafeDestroyChildren(parent->GetGameObject(), keep);
    // A and C are marked by now but are still counted until the frame ends.
    EXPECT_EQ(parent->GetChildCount(), 4);
    Step();

    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllChildren(parent)), (std::vector<std::string>{"B", "D"}));
}

TEST_F(SceneObjectUtilsTest, DestroyChildrenDefersWhilePlayingAndIsImmediateOtherwise)
{
    Transform* parent = Make("Parent");
    for (const char* name : {"A", "B"})
        Make(name, parent)->GetGameObject()->AddComponent<DestroyRecorder>();

    SceneObjectUtils::DestroyChildren(parent);
    EXPECT_EQ(parent->GetChildCount(), 2);
    Step();
    EXPECT_EQ(parent->GetChildCount(), 0);
    // DestroyChildren goes from the first child to the last, the reverse of SafeDestroyChildren.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "B"}));

    // Emptied so that the second half sees only C and D.
    destroyed.clear();
    for (const char* name : {"C", "D"})
        Make(name, parent)->GetGameObject()->AddComponent<DestroyRecorder>();
    // Outside play there is no waiting for the end of a frame, so the checks below follow without
    // a Step.
    Application::SetIsPlaying(false);
    SceneObjectUtils::DestroyChildren(parent);
    EXPECT_EQ(parent->GetChildCount(), 0) << "gone at once outside play";
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "D"}));
}

TEST_F(SceneObjectUtilsTest, SafeSetSiblingIndexMovesPresentTransformsOnly)
{
    Transform* parent = Make("Parent");
    Make("A", parent);
    Make("B", parent);
    Transform* c = Make("C", parent);

    SceneObjectUtils::SafeSetSiblingIndex(nullptr, 0);
    SceneObjectUtils::SafeSetSiblingIndex(c, 0);
    // C goes to the front, and A and B each move back by one.
    EXPECT_EQ(NamesOf(SceneObjectUtils::GetAllChildren(parent)), (std::vector<std::string>{"C", "A", "B"}));
    // Moving it to the place it already holds is allowed and changes nothing.
    SceneObjectUtils::SafeSetSiblingIndex(c, 0);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
}

TEST_F(SceneObjectUtilsTest, SetLayerRecursivelyReachesEveryDescendant)
{
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    Transform* grandchild = Make("Grandchild", child);
    Transform* second = Make("Second", root);
    // Inactive objects must get the layer too, and this one is also the deepest.
    grandchild->GetGameObject()->SetActive(false);

    SceneObjectUtils::SetLayerRecursively(root->GetGameObject(), 9);

    for (const Transform* transform : {root, child, grandchild, second})
        EXPECT_EQ(transform->GetGameObject()->GetLayer(), 9) << transform->GetName();
}

TEST_F(SceneObjectUtilsTest, PrefixNameAndRemovePrefixName)
{
    struct Case
    {
        const char* name;
        const char* prefix;
        // What PrefixName should return; the field after it is for RemovePrefixName. Both are run
        // on the same name and prefix.
        const char* prefixed;
        const char* removed;
    };
    // A prefix is added only if the name does not start with it already, and case counts: PropDoor
    // stays as it is, while propDoor becomes ProppropDoor. Pro is shorter than the prefix and so
    // cannot start with it. An empty prefix changes nothing in either direction.
    const Case cases[] = {
        {"Door", "Prop", "PropDoor", "Door"}, {"PropDoor", "Prop", "PropDoor", "Door"},
        {"Door", "", "Door", "Door"},         {"", "Prop", "Prop", ""},
        {"Pro", "Prop", "PropPro", "Pro"},    {"propDoor", "Prop", "ProppropDoor", "propDoor"},
    };
    for (const Case& c : cases)
    {
        // The first part is made a std::string because two char pointers cannot be joined with +.
        SCOPED_TRACE(std::string(c.name) + " / " + c.prefix);
        EXPECT_EQ(SceneObjectUtils::PrefixName(c.name, c.prefix), c.prefixed);
        EXPECT_EQ(SceneObjectUtils::RemovePrefixName(c.name, c.prefix), c.removed);
    }
}

TEST_F(SceneObjectUtilsTest, ColourChannelSettersReplaceOneChannelUnclamped)
{
    // Four different values, so that a setter writing to the wrong channel would show.
    const Color base(0.1f, 0.2f, 0.3f, 0.4f);

    // Exact comparison works because the channels are passed through without arithmetic.
    EXPECT_EQ(SceneObjectUtils::WithAlpha(Color::White(), 0.5f), Color(1.0f, 1.0f, 1.0f, 0.5f));
    // This value and the -1 below lie outside 0 to 1 and must come through as given.
    EXPECT_EQ(SceneObjectUtils::WithRed(base, 2.5f), Color(2.5f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(SceneObjectUtils::WithGreen(base, -1.0f), Color(0.1f, -1.0f, 0.3f, 0.4f));
    EXPECT_EQ(SceneObjectUtils::WithBlue(base, 0.0f), Color(0.1f, 0.2f, 0.0f, 0.4f));
}

// --- Missing arguments -------------------------------------------------------------------------------

TEST_F(SceneObjectUtilsTest, MissingArgumentsAreLoggedAndAnsweredWithNone)
{
    LogCapture log;

    // The cast is needed because FindHeirarchy can also start from the name of a root.
    EXPECT_EQ(SceneObjectUtils::FindHeirarchy(static_cast<Transform*>(nullptr), {"A"}), nullptr);
    EXPECT_EQ(SceneObjectUtils::FindChildRecursively(nullptr, "A"), nullptr);
    EXPECT_TRUE(SceneObjectUtils::GetAllChildren(nullptr).empty());
    EXPECT_TRUE(SceneObjectUtils::GetAllSiblings<Marker>(nullptr).empty());
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_FALSE(SceneObjectUtils::HasComponent<Marker>(nullptr));
    SceneObjectUtils::SafeDestroyChildren(nullptr);
    SceneObjectUtils::DestroyChildren(nullptr);
    SceneObjectUtils::SetLayerRecursively(nullptr, 3);

    // One message for each of the nine calls above, in the same order. It names the function and
    // says which kind of argument is missing.
    const char* expected[] = {
        "SceneObjectUtils.FindHeirarchy: the transform is missing",
        "SceneObjectUtils.FindChildRecursively: the transform is missing",
        "SceneObjectUtils.GetAllChildren: the transform is missing",
        "SceneObjectUtils.GetAllSiblings: the component is missing",
        "SceneObjectUtils.GetOrAddComponent: the scene object is missing",
        "SceneObjectUtils.HasComponent: the scene object is missing",
        "SceneObjectUtils.SafeDestroyChildren: the scene object is missing",
        "SceneObjectUtils.DestroyChildren: the transform is missing",
        "SceneObjectUtils.SetLayerRecursively: the scene object is missing",
    };
    for (const char* text : expected)
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text << "\n" << log.Describe();
    // Finding each text is not enough on its own: the total makes an extra or doubled message fail
    // as well.
    EXPECT_EQ(log.Count(), static_cast<int>(std::size(expected)));
}
