/*
 * Checks that copying a level also redirects the spline network records stored in it, so that the
 * copy refers to its own splines, connectors, directions, blockers and controllers. The test
 * builds a two-spline level under one root, has the network builder fill the manager's records,
 * and copies the root. It then walks the copied records and compares names, parents and pointers
 * with the originals. The types are registered first because the copy goes through their stored
 * fields.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::GameObject;
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;

// The records, lists and connectors of a level are stored with it: a copy of a level (written and read
// through the stored fields) has records that point into the copy.
class SplineNetworkContentTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        holms::app::RegisterGameTypes();
        engine::TypeRegistry::RegisterComponent<Spline>("Spline");
        engine::TypeRegistry::RegisterComponent<SplineNode>("SplineNode");
        engine::TypeRegistry::RegisterComponent<StageTimeDirection>("StageTimeDirection");
        engine::TypeRegistry::RegisterComponent<StageTimeBlocker>("StageTimeBlocker");
        engine::TypeRegistry::RegisterComponent<StageTimeObjectController>("StageTimeObjectController");
    }

    // Creates the object under the parent, which matters because copying the level root takes its
    // children along.
    template <class T>
    static T* Child(GameObject* parent, const char* name)
    {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        return object->AddComponent<T>();
    }
};

TEST_F(SplineNetworkContentTest, ACopiedLevelKeepsItsRecordsInsideTheCopy)
{
    GameObject* level = GameObject::Create("Level");
    Spline* a = Child<Spline>(level, "A");
    // Linear interpolation makes offsets equal straight distances, so A and B are each 10 m long.
    a->interpolationMode = engine::SplineInterpolationMode::Linear;
    a->CreateNode("A0", Vector3(0, 0, 0));
    SplineNode* junction = a->CreateNode("Junction", Vector3(10, 0, 0));
    Spline* b = Child<Spline>(level, "B");
    b->interpolationMode = engine::SplineInterpolationMode::Linear;
    // B starts at A's last node itself, not at a second node in the same place. That sharing makes
    // the branch on this node a connector of both splines.
    b->AddNode(junction);
    b->CreateNode("B1", Vector3(10, 0, 10));
    auto* branch = junction->GetGameObject()->AddComponent<SplinePathBranch>();
    branch->splineNode.Reset(junction);
    branch->SetExitSpline(b);
    auto* direction = Child<StageTimeDirection>(level, "Direction");
    direction->SetSplinePosition(SplinePosition(a, 4.0f));
    auto* blocker = Child<StageTimeBlocker>(level, "Blocker");
    blocker->SetSplinePosition(SplinePosition(b, 5.0f));
    auto* body = Child<SplineObject>(level, "Body");
    body->SetSplinePosition(SplinePosition(a, 1.0f));
    auto* controller = Child<StageTimeObjectController>(level, "Controller");
    controller->_splineObject.Reset(body);
    controller->spawnMarker.Reset(body);
    auto* manager = Child<SplineNetworkManager>(level, "Network");
    // Build runs once the whole level is in place, since it collects what exists at that moment.
    ASSERT_TRUE(SplineNetworkBuilder(manager).CollectLoadedScenes().Build());
    ASSERT_EQ(manager->splineDataCache.size(), 2u);

    engine::test::LogCapture log;  // the copy's manager is refused as a second one
    GameObject* copy = engine::Instantiate(level);
    ASSERT_NE(copy, nullptr);
    auto* copiedManager = copy->GetComponentInChildren<SplineNetworkManager>();
    ASSERT_NE(copiedManager, nullptr);
    ASSERT_EQ(copiedManager->splineDataCache.size(), 2u);

    // The records are read straight from the copied manager, because the static queries take no
    // manager and this one was refused.
    const SplineNetworkManager::SplineData& recordA = *copiedManager->splineDataCache[0];
    const SplineNetworkManager::SplineData& recordB = *copiedManager->splineDataCache[1];
    Spline* copyA = recordA.spline.Get();
    Spline* copyB = recordB.spline.Get();
    ASSERT_NE(copyA, nullptr);
    ASSERT_NE(copyB, nullptr);
    EXPECT_NE(copyA, a);
    EXPECT_TRUE(copyA->GetTransform()->IsChildOf(copy->GetTransform()));
    EXPECT_EQ(copyA->GetName(), "A");
    EXPECT_EQ(copyB->GetName(), "B");

    ASSERT_EQ(recordA.connectors.Count(), 1);
    auto* copiedBranch = dynamic_cast<SplinePathBranch*>(recordA.connectors[0]);
    ASSERT_NE(copiedBranch, nullptr);
    EXPECT_NE(copiedBranch, branch);
    EXPECT_EQ(recordA.connectors.spline, copyA);
    // One branch is listed under both splines, so both records must hold the same copied object
    // and not two separate copies.
    EXPECT_EQ(recordB.connectors[0], copiedBranch);
    EXPECT_EQ(copiedBranch->outSpline, copyB);
    EXPECT_TRUE(copiedBranch->splineNode->GetTransform()->IsChildOf(copy->GetTransform()));

    ASSERT_EQ(recordA.directions.Count(), 1);
    EXPECT_EQ(recordA.directions.At(0)->GetName(), "Direction");
    // The name alone would not tell: a pointer left on the original direction would have the right
    // name too, so identity is compared as well.
    EXPECT_NE(recordA.directions.At(0), direction);
    EXPECT_EQ(recordA.directions.At(0)->spline(), copyA);
    ASSERT_EQ(recordB.blockers.Count(), 1);
    EXPECT_EQ(recordB.blockers.At(0)->spline(), copyB);
    ASSERT_EQ(recordA.controllers.size(), 1u);
    EXPECT_NE(recordA.controllers[0], controller);
    EXPECT_EQ(recordA.controllers[0]->splineObject()->GetName(), "Body");
    EXPECT_NE(blocker, nullptr);
}

}  // namespace
}  // namespace holms
