/*
 * Runs queries that look through whole scenes, subtrees and a collider, and checks what they
 * return. Each test builds a small set of objects, runs the query and compares names or pointers
 * in exact order, so the order of results is checked along with the content. The type queries
 * count inactive objects but leave out destroyed components, while the tag and layer queries see
 * active objects only. Marker has no data, so the fixture compares the names of the objects that
 * carry it.
 */
#include "foundation/scene/SceneObjectQueries.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace holms;

namespace
{
class Marker : public Behaviour
{
};

class SceneObjectQueriesTest : public EngineTest
{
protected:
    static std::vector<std::string> Names(const std::vector<Marker*>& markers)
    {
        std::vector<std::string> names;
        for (Marker* m : markers)
            names.push_back(m->GetName());
        return names;
    }
};

TEST_F(SceneObjectQueriesTest, TypeQueriesFindInactiveButNotDestroyedComponents)
{
    const Scene first = SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    GameObject* root = GameObject::Create("root", first);
    root->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    GameObject* doomed = GameObject::Create("doomed", root->GetTransform());
    // Only the component is destroyed, not its object. No Step follows, so the queries have to
    // leave the marker out without a frame having ended.
    Object::Destroy(doomed->AddComponent<Marker>());
    GameObject::Create("other", second)->AddComponent<Marker>();

    // Kept in a variable because it is walked twice, the second time after one more object has
    // been added.
    const auto sequence = SceneObjectUtils::EnumerateAllObjectsOfTypeInAllScenes<Marker>();
    std::vector<Marker*> walked;
    for (Marker* m : sequence)
        walked.push_back(m);
    EXPECT_EQ(Names(walked), (std::vector<std::string>{"root", "hidden", "other"}));
    EXPECT_EQ(Names(SceneObjectUtils::GetAllObjectsOfTypeInScene<Marker>(second)),
              std::vector<std::string>{"other"});
    EXPECT_EQ(SceneObjectUtils::GetFirstObjectOfTypeInScene<Marker>(first)->GetName(), "root");
    // The two are root and the inactive hidden; the marker of doomed does not count.
    EXPECT_EQ(SceneObjectUtils::GetAllObjectsOfTypeInScene(first, typeid(Marker)).size(), 2u);
    // A default-constructed Scene gives null as the answer.
    EXPECT_EQ(SceneObjectUtils::GetFirstObjectOfTypeInScene(Scene(), typeid(Marker)), nullptr);

    std::vector<Marker*> firsts;
    for (Marker* m : SceneObjectUtils::GetFirstObjectOfTypeInEachScene<Marker>())
        firsts.push_back(m);
    // At most one result per scene: hidden also has a marker in the first scene, but root comes
    // before it.
    EXPECT_EQ(Names(firsts), (std::vector<std::string>{"root", "other"}));

    // Objects made after the sequence was made are seen: the look-up happens when a walk starts.
    GameObject::Create("late", second)->AddComponent<Marker>();
    walked.clear();
    for (Marker* m : sequence)
        walked.push_back(m);
    // The three found by the first walk, plus late.
    EXPECT_EQ(walked.size(), 4u);
}

TEST_F(SceneObjectQueriesTest, TagAndLayerQueriesSeeActiveObjectsOnly)
{
    const Scene first = SceneManager::CreateScene("First");
    const Scene second = SceneManager::CreateScene("Second");
    GameObject* a = GameObject::Create("a", first);
    GameObject* b = GameObject::Create("b", second);
    GameObject* c = GameObject::Create("c", second);
    GameObject* off = GameObject::Create("off", c->GetTransform());
    for (GameObject* o : {a, b, c, off})
        o->SetTag("Lamp");
    // The object keeps its tag and gets the wanted layer below, so being inactive is the one thing
    // that keeps it out of both results.
    off->SetActive(false);
    b->SetLayer(31);
    off->SetLayer(31);

    std::vector<GameObject*> tagged;
    // The object c tells which scene to search. Of the four lamps, a is in the other scene and off
    // is inactive, which leaves b and c.
    for (GameObject* o : SceneObjectUtils::EnumerateSceneObjectsWithTagInScene("Lamp", c))
        tagged.push_back(o);
    EXPECT_EQ(tagged, (std::vector<GameObject*>{b, c}));

    std::vector<GameObject*> onLayer;
    // The argument is a bit mask, not a layer number: bit 31 stands for layer 31. The shift is
    // done on an unsigned 1 because the bit lands on the sign bit of a 32-bit int.
    for (GameObject* o : SceneObjectUtils::FindSceneObjectsOnLayer(static_cast<int32_t>(1u << 31)))
        onLayer.push_back(o);
    EXPECT_EQ(onLayer, std::vector<GameObject*>{b});
    // An empty mask selects no layer, so reaching the loop body is itself the failure.
    for (GameObject* o : SceneObjectUtils::FindSceneObjectsOnLayer(0))
        ADD_FAILURE() << o->GetName();
}

TEST_F(SceneObjectQueriesTest, SubtreeWalksArePostOrder)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->GetTransform());
    GameObject::Create("D", b->GetTransform());
    GameObject* c = GameObject::Create("C", a->GetTransform());
    c->SetTag("Leaf");
    b->AddComponent<Marker>();
    a->AddComponent<Marker>();

    std::string order;
    // Children come before their parent and the start comes last: D, then B, then C, then A.
    for (Transform* t : SceneObjectUtils::EnumerateChildrenRecursively(a->GetTransform()))
        order += t->GetName();
    EXPECT_EQ(order, "DBCA");
    order.clear();
    // A start without children still yields itself.
    for (Transform* t : SceneObjectUtils::EnumerateChildrenRecursively(c->GetTransform()))
        order += t->GetName();
    EXPECT_EQ(order, "C");

    EXPECT_EQ(Names(SceneObjectUtils::GetAllComponentsInAllChildren<Marker>(a)),
              (std::vector<std::string>{"B", "A"}));
    std::vector<Transform*> leaves;
    for (Transform* t : SceneObjectUtils::FindChildrenWithTag(a->GetTransform(), "Leaf"))
        leaves.push_back(t);
    EXPECT_EQ(leaves, std::vector<Transform*>{c->GetTransform()});
}

TEST_F(SceneObjectQueriesTest, PointAgainstAUnitBox)
{
    // The collider keeps its default size, which reaches 0.5 from the centre along x: a point at 3
    // is 3 - 0.5 = 2.5 away.
    BoxCollider* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    struct Case
    {
        Vector3 point;
        float distance;
        bool inside;
        // Shifts the point outward before the near check. From x = 0.2 a leeway of 0.1 gives 0.3,
        // still within 0.5, while 0.4 gives 0.6, which is outside.
        float leeway;
        bool near;
    } cases[] = {
        {{0, 0, 0}, 0.0f, true, 5.0f, true},      // the centre
        {{3, 0, 0}, 2.5f, false, 0.1f, false},    // outside
        {{0.2f, 0, 0}, 0.0f, true, 0.1f, true},   // inside with room to spare
        {{0.2f, 0, 0}, 0.0f, true, 0.4f, false},  // the leeway moves the ray's start outside
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.point.x);
        EXPECT_FLOAT_EQ(SceneObjectUtils::DistanceFrom(*box, c.point), c.distance);
        EXPECT_EQ(SceneObjectUtils::IsPositionInsideCollider(*box, c.point), c.inside);
        EXPECT_EQ(SceneObjectUtils::IsPositionNearCollider(*box, c.point, c.leeway), c.near);
    }
}

}  // namespace
