/*
 * Checks how objects and their components are put together and looked up. Small marker components
 * carry labels, and BuildTree arranges them in a hierarchy with one inactive branch, so a query's
 * result can be compared as a list of labels in order. The tests cover lookup by class, base class
 * and interface, searches down and up the tree, global searches by name, path and tag, and
 * components made through a factory. Searches downwards and global ones skip inactive objects by
 * default, while searches upwards do not.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
class GameObjectTest : public EngineTest
{
};

class IActivated
{
public:
    virtual ~IActivated() = default;
    virtual void Activate() = 0;
};

// Implements an interface that is not itself a component, so lookups must be able to reach a
// second base class.
class Lamp : public Behaviour, public IActivated
{
public:
    void Activate() override { ++activations; }
    int activations = 0;
};

class Marker : public Behaviour
{
public:
    explicit Marker(std::string markerLabel = "") : label(std::move(markerLabel)) {}
    std::string label;
};

// Adds nothing of its own; it exists so that a query for Marker must also find a derived class,
// while a query for SpecialMarker must leave plain markers out.
class SpecialMarker : public Marker
{
public:
    using Marker::Marker;
};

class FactoryMade : public coretest::UpdateRecorder
{
public:
    // Picked up when the factory is made, so the component gets order 7 without a call to
    // SetExecutionOrder.
    static constexpr int defaultExecutionOrder = 7;
    FactoryMade() : UpdateRecorder("f") {}
};

// Keeps the order of the markers, so comparing labels checks the order of a query as well as its
// contents.
std::vector<std::string> Labels(const std::vector<Marker*>& markers)
{
    std::vector<std::string> labels;
    for (const Marker* m : markers)
        labels.push_back(m->label);
    return labels;
}

// Root(r1, r2) -> A(a) -> A1(a1, inactive object)
//              -> B(b) -> B1(b1)
GameObject* BuildTree()
{
    // Siblings keep their creation order, so A with its branch comes before B in each downward
    // query.
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Marker>("r1");
    root->AddComponent<SpecialMarker>("r2");
    GameObject* a = GameObject::Create("A", root->GetTransform());
    a->AddComponent<Marker>("a");
    GameObject* a1 = GameObject::Create("A1", a->GetTransform());
    a1->AddComponent<Marker>("a1");
    a1->SetActive(false);
    GameObject* b = GameObject::Create("B", root->GetTransform());
    b->AddComponent<Marker>("b");
    GameObject* b1 = GameObject::Create("B1", b->GetTransform());
    b1->AddComponent<SpecialMarker>("b1");
    return root;
}
}  // namespace

TEST_F(GameObjectTest, ComponentsAreFoundByClassAndByInterface)
{
    GameObject* object = GameObject::Create("Lamp");
    EXPECT_NE(object->GetTransform(), nullptr);
    EXPECT_EQ(object->GetComponent<Transform>(), object->GetTransform());
    // The transform counts as a component and sits at index 0, which is why the lamp added next
    // has index 1.
    EXPECT_EQ(object->GetComponentCount(), 1);

    Lamp* lamp = object->AddComponent<Lamp>();
    EXPECT_EQ(object->GetComponent<Lamp>(), lamp);
    EXPECT_EQ(object->GetComponent<Behaviour>(), lamp);
    IActivated* activated = object->GetComponent<IActivated>();
    // The comparison converts lamp to its IActivated base, whose address may differ from that of
    // the Behaviour part.
    ASSERT_EQ(activated, lamp);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(lamp->GetComponent<IActivated>(), activated);
    EXPECT_EQ(object->GetComponentIndex(lamp), 1);

    Ref<IActivated> handle = activated;
    EXPECT_TRUE(handle);
    Object::Destroy(lamp);
    // Destroy only marks the lamp; the frame's end removes it. From then on the raw pointers lamp
    // and activated must not be used, and only the handle can tell.
    Step();
    EXPECT_FALSE(handle) << "an interface handle goes stale with its component";
    EXPECT_EQ(object->GetComponent<IActivated>(), nullptr);
}

TEST_F(GameObjectTest, GetComponentsAndGetOrAdd)
{
    GameObject* object = GameObject::Create("Many");
    object->AddComponent<Marker>("1");
    object->AddComponent<SpecialMarker>("2");
    object->AddComponent<Marker>("3");
    // The derived "2" is listed between the plain markers, so results follow the order of adding
    // and are not grouped by class.
    EXPECT_EQ(Labels(object->GetComponents<Marker>()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(object->GetComponents<SpecialMarker>().size(), 1u);

    Lamp* lamp = object->GetOrAddComponent<Lamp>();
    EXPECT_EQ(object->GetOrAddComponent<Lamp>(), lamp);
    EXPECT_EQ(object->GetComponents<Lamp>().size(), 1u);
    Lamp* found = nullptr;
    // The component type is deduced from the pointer passed in, which receives the result.
    EXPECT_TRUE(object->TryGetComponent(found));
    EXPECT_EQ(found, lamp);
}

TEST_F(GameObjectTest, QueriesBeneathAnObjectFollowHierarchyOrder)
{
    GameObject* root = BuildTree();
    struct Case
    {
        bool includeInactive;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {"r1", "r2", "a", "b", "b1"}},
        {true, {"r1", "r2", "a", "a1", "b", "b1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.includeInactive ? "inactive included" : "active only");
        EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>(c.includeInactive)), c.expected);
    }

    // The first match: own components first, then children depth-first.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->label, "r1");
    GameObject* a = root->GetTransform()->Find("A")->GetGameObject();
    GameObject* a1 = a->GetTransform()->Find("A1")->GetGameObject();
    EXPECT_EQ(a->GetComponentInChildren<SpecialMarker>(), nullptr) << "a1 is inactive";
    // Up to here nothing beneath A carried a SpecialMarker. Now the inactive A1 does, so the next
    // null result depends on activity alone, and passing true finds "a1s".
    a1->AddComponent<SpecialMarker>("a1s");
    EXPECT_EQ(a->GetComponentInChildren<SpecialMarker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<SpecialMarker>(true)->label, "a1s");
    // Both r2 and b1 match; the root's own component wins over one further down.
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->label, "r2");
    EXPECT_EQ(a1->GetComponentInChildren<Marker>(), nullptr)
        << "an inactive object finds nothing unless asked";

    // Upwards: the object itself, then each parent; activity does not matter.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->label, "a1");
    EXPECT_EQ(a1->GetComponentInParent<Lamp>(), nullptr);
    // The root is two levels above A1, so the search has to go past A, which has no Lamp.
    root->AddComponent<Lamp>();
    EXPECT_EQ(a1->GetComponentInParent<Lamp>(), root->GetComponent<Lamp>());
}

TEST_F(GameObjectTest, NameAndTagAreTheObjects)
{
    GameObject* object = GameObject::Create("Original");
    Marker* marker = object->AddComponent<Marker>();
    EXPECT_EQ(marker->GetName(), "Original");
    // The component has no name of its own: setting it renames the object. The tag below works the
    // same way in the other direction.
    marker->SetName("Renamed");
    EXPECT_EQ(object->GetName(), "Renamed");

    EXPECT_EQ(object->GetTag(), "Untagged");
    EXPECT_TRUE(marker->CompareTag("Untagged"));
    object->SetTag("Ocean");
    EXPECT_EQ(marker->GetTag(), "Ocean");
}

TEST_F(GameObjectTest, LayerOutsideTheRangeIsRefused)
{
    GameObject* object = GameObject::Create("Layered");
    // 31 is the highest layer accepted. The values 32 and -1 lie just outside the range at either
    // end, and each is refused with one error while the old layer stays.
    object->SetLayer(31);
    EXPECT_EQ(object->GetLayer(), 31);
    engine::test::LogCapture log;
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->GetLayer(), 31);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(GameObjectTest, FindByNameTagAndPathSeesActiveObjectsOnly)
{
    GameObject* root = BuildTree();
    GameObject* other = GameObject::Create("Other");
    root->GetTransform()->Find("B")->GetGameObject()->SetTag("Ocean");
    other->SetTag("Ocean");
    // Transform's Find reaches the inactive A1, unlike GameObject::Find. A1 comes before B in the
    // tree, so a tag search in that order which counted inactive objects would return A1 first.
    root->GetTransform()->Find("A")->Find("A1")->GetGameObject()->SetTag("Ocean");

    EXPECT_EQ(GameObject::Find("B1")->GetName(), "B1");
    EXPECT_EQ(GameObject::Find("A1"), nullptr) << "inactive";
    // A path names each level from a root object down, separated by slashes, and leads to the same
    // object as the bare name.
    EXPECT_EQ(GameObject::Find("Root/B/B1"), GameObject::Find("B1"));
    EXPECT_EQ(GameObject::Find("Root/A/A1"), nullptr);
    EXPECT_EQ(GameObject::Find("Root//B"), nullptr) << "an empty level needs a child named \"\"";
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

    EXPECT_EQ(GameObject::FindWithTag("Ocean")->GetName(), "B");
    std::vector<std::string> tagged;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Ocean"))
        tagged.push_back(o->GetName());
    EXPECT_EQ(tagged, (std::vector<std::string>{"B", "Other"}));
    EXPECT_EQ(GameObject::FindWithTag("Sky"), nullptr);
}

TEST_F(GameObjectTest, FactoriesRecordWhatTheTypeJoins)
{
    const ComponentFactory factory = MakeComponentFactory<FactoryMade>();
    EXPECT_EQ(factory.phases, static_cast<PhaseMask>(Phase::Update));
    EXPECT_EQ(factory.executionOrder, 7);

    GameObject* object = GameObject::Create("Loaded");
    // Adding through a factory returns a general component pointer, so the cast confirms that the
    // object really is a FactoryMade.
    auto* made = dynamic_cast<FactoryMade*>(object->AddComponent(factory));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetExecutionOrder(), 7);
    // This fixture does not empty the shared call list in SetUp, so entries left by earlier tests
    // are dropped here.
    coretest::TakeCalls();
    Step();
    EXPECT_EQ(coretest::TakeCalls(), (std::vector<std::string>{"f.Update"}));

    engine::test::LogCapture log;
    // A factory with nothing filled in cannot build a component: the call logs one error and
    // returns null.
    EXPECT_EQ(object->AddComponent(ComponentFactory{}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
