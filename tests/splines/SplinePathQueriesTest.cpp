/*
 * Covers the queries that search along or around a spline: the stretches inside a collider, the
 * objects on a spline in order, the geometry group above it with its preferred character, and the
 * shared geometry manager. The object and group lookups are handed just a spline or an object and
 * find the rest in the scene, so each test builds the scene it needs first. The last test also
 * checks the reversal of a direction.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "splines/NodedGeometryGroup.h"
#include "splines/SplinePathUtils.h"
#include "stagetime/paths/SplineObjectUtils.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using engine::GameObject;
using engine::Vector3;

class SplinePathQueriesTest : public test::SplineTestWorld
{
protected:
    // Collects the ranges into a list so that tests can count and index them. A null spline and
    // collider are accepted and give an empty list.
    static std::vector<SplineParamRange> Areas(engine::Spline* spline, const engine::Collider* collider,
                                               float accuracy)
    {
        std::vector<SplineParamRange> areas;
        for (const SplineParamRange& area :
             SplinePathUtils::GetCollisionAreasOnSpline(spline, collider, accuracy))
            areas.push_back(area);
        return areas;
    }

    static engine::BoxCollider* Box(Vector3 centre, Vector3 size)
    {
        GameObject* object = GameObject::Create("Volume");
        object->GetTransform()->SetPosition(centre);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(SplinePathQueriesTest, CollisionAreasAreTheStretchesInsideTheCollider)
{
    engine::Spline* line = MakeLine("Line", 100.0f);
    line->Recompute();
    // A box 10 wide centred at 50 covers 45 to 55 of the 100 long line, hence 0.45 to 0.55. A line
    // that starts inside counts from 0, but a stretch that is entered and not left before the line
    // ends is not reported.
    struct Case
    {
        Vector3 centre;
        float from, to;
        size_t count;
    } cases[] = {
        {{50, 0, 0}, 0.45f, 0.55f, 1},  // crossed in the middle
        {{0, 0, 0}, 0.0f, 0.05f, 1},    // starts inside
        {{100, 0, 0}, 0, 0, 0},         // ends inside: nothing
        {{50, 5, 0}, 0, 0, 0},          // missed
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.centre.x);
        engine::BoxCollider* box = Box(c.centre, {10, 2, 2});
        // Taken as a distance, 0.5 is 0.005 of the line's length, which is why the ends are
        // compared within 0.006.
        const std::vector<SplineParamRange> areas = Areas(line, box, 0.5f);
        ASSERT_EQ(areas.size(), c.count);
        if (c.count == 1)
        {
            EXPECT_NEAR(areas[0].paramRange().from, c.from, 0.006f);
            EXPECT_NEAR(areas[0].paramRange().to, c.to, 0.006f);
        }
        // Removed at once and not at the end of the frame, so the next case starts without this
        // box.
        engine::Object::DestroyImmediate(box->GetGameObject());
    }
    EXPECT_TRUE(Areas(nullptr, nullptr, 1.0f).empty());
}

TEST_F(SplinePathQueriesTest, ObjectsAlongASplineInOrder)
{
    engine::Spline* line = MakeLine("Line", 10.0f);
    engine::Spline* other = MakeLine("Other", 10.0f, Vector3(0, 5, 0));
    // The far object is created before the near one, so the expected order can only come from the
    // offsets and not from creation.
    SplineObject* far = MakeOnSpline("Far", line, 8.0f);
    SplineObject* near = MakeOnSpline("Near", line, 2.0f);
    SplineObject* elsewhere = MakeOnSpline("Elsewhere", other, 1.0f);
    SplineObject* nowhere = GameObject::Create("Nowhere")->AddComponent<SplineObject>();
    EXPECT_EQ(SplineObjectUtils::GetAllOnSpline<SplineObject>(line), (std::vector<SplineObject*>{near, far}));
    EXPECT_EQ(SplineObjectUtils::GetNextOnSpline(near), far);
    EXPECT_EQ(SplineObjectUtils::GetNextOnSpline(far), nullptr);
    EXPECT_EQ(SplineObjectUtils::GetPreviousOnSpline(far), near);
    // An object on no spline has no neighbours, and one alone on its spline has none either: the
    // objects on the other line are not considered.
    EXPECT_EQ(SplineObjectUtils::GetPreviousOnSpline(nowhere), nullptr);
    EXPECT_EQ(SplineObjectUtils::GetNextOnSpline(elsewhere), nullptr);
}

TEST_F(SplinePathQueriesTest, PreferredCharacterComesFromTheNearestGroupAbove)
{
    engine::Spline* line = MakeLine("Line", 10.0f);
    EXPECT_EQ(SplineObjectUtils::GetPreferredCharacter(line), CharacterIdentifier::Unknown);
    GameObject* holder = GameObject::Create("Holder");
    // The group is looked for among the spline's parents, so the line has to hang below the
    // holder. Before that, the preferred character is Unknown.
    line->GetTransform()->SetParent(holder->GetTransform());
    auto* group = holder->AddComponent<SimpleOrderedNodedGeometryGroup>();
    group->spline = line;
    group->preferCharacter = static_cast<CharacterIdentifier>(1);
    EXPECT_EQ(SplineObjectUtils::GetNodedGeometryGroup(line), group);
    EXPECT_EQ(SplineObjectUtils::GetPreferredCharacter(line), static_cast<CharacterIdentifier>(1));
    EXPECT_EQ(group->nodeGroupTx(), line->GetTransform());
    group->spline = nullptr;  // a group for another spline does not count
    EXPECT_EQ(SplineObjectUtils::GetNodedGeometryGroup(line), nullptr);
}

TEST_F(SplinePathQueriesTest, ManagerIsFoundOnceAndAgainAfterItIsGone)
{
    EXPECT_EQ(NodedGeometryManager::instance(), nullptr);
    auto* manager = GameObject::Create("Manager")->AddComponent<NodedGeometryManager>();
    EXPECT_EQ(NodedGeometryManager::instance(), manager);
    // A second manager does not displace the one already found.
    GameObject::Create("Second")->AddComponent<NodedGeometryManager>();
    EXPECT_EQ(NodedGeometryManager::instance(), manager);
    engine::Object::Destroy(manager->GetGameObject());
    // Destruction takes effect at the end of the frame, so a frame must pass before the lookup. It
    // then has to search again, and the manager on the second object is the one left to find.
    Step();
    EXPECT_NE(NodedGeometryManager::instance(), nullptr);
    EXPECT_NE(NodedGeometryManager::instance(), manager);
    EXPECT_EQ(SplinePathUtils::Reverse(Direction::Forwards), Direction::Backwards);
    EXPECT_EQ(SplinePathUtils::Reverse(Direction::Backwards), Direction::Forwards);
}

}  // namespace
}  // namespace holms
