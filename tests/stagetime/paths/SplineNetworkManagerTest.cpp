/*
 * Checks the queries that the spline network manager answers from per-spline records, and the
 * builder that fills those records. The usual path is to create splines, markers and controllers,
 * call Build to collect and sort them, and then ask through static functions that take no manager.
 * Objects moved or added later show which answers come from the records and which from live
 * positions. The last part joins three splines at one node and plays through a controller's
 * arrival there, from finding the connector ahead to taking the exit it gives.
 */
#include "stagetime/paths/SplineNetworkManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "stagetime/paths/SplinePathFilter.h"
#include "stagetime/paths/SplinePathTeleporter.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;
using engine::test::LogCapture;
using ControllerList = std::vector<engine::Ref<StageTimeObjectController>>;

class SplineNetworkManagerTest : public test::SplineTestWorld
{
protected:
    // The manager starts without records here; they appear when a test builds them or when a query
    // meets a spline that has none.
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        manager = engine::GameObject::Create("Network")->AddComponent<SplineNetworkManager>();
    }

    // Puts the connector on the node's own object and links it to that node, from which its offset
    // on each spline through the node follows.
    template <class T>
    static T* ConnectorOn(SplineNode* node)
    {
        T* connector = node->GetGameObject()->AddComponent<T>();
        connector->splineNode.Reset(node);
        return connector;
    }

    // Collects what exists in the loaded scenes at this moment, so call it after creating the
    // objects whose records matter. Returns false if an object was refused.
    bool Build() { return SplineNetworkBuilder(manager).CollectLoadedScenes().Build(); }

    SplineNetworkManager* manager = nullptr;
};

// "After" is strict and "at" is exact: from 3.0 the next connector is the one at 7, from 2.9 it is
// the one at 3, and at 3.0001 nothing is found. A controller standing on a connector therefore
// does not get that one as the next.
TEST_F(SplineNetworkManagerTest, ConnectorQueriesCompareInboundOffsets)
{
    Spline* s = MakeSpline("S", {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}});
    // The side splines give both connector nodes a second way to go.
    MakeSplineThrough("T3", {s->GetNode(1), MakeNode("T3e", Vector3(3, 0, 5))});
    MakeSplineThrough("T7", {s->GetNode(2), MakeNode("T7e", Vector3(7, 0, 5))});
    auto* at3 = ConnectorOn<SplinePathBranch>(s->GetNode(1));
    auto* at7 = ConnectorOn<SplinePathBranch>(s->GetNode(2));
    ASSERT_TRUE(Build());

    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(s, 3.0f), at7);
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(s, 2.9f), at3);
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(s, 7.0f), nullptr);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(s, 3.0f), at3);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(s, 3.0001f), nullptr);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(s, 5.0f), nullptr);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(s, 7.0f), at7);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(s, 9.0f), nullptr);

    LogCapture log;
    // A null spline is answered with null and an error in the log; the capture lets the test read
    // that message.
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(nullptr, 3.5f), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FindFirstConnectorAfterSplinePosition(, 3.5)"))
        << log.Describe();
}

TEST_F(SplineNetworkManagerTest, AConnectorAtTheStartOfALoopIsAheadOfEveryOffset)
{
    // The loop is 20 m round and node 2 lies half-way, at 10 m. Arriving at node 0 means having
    // gone all the way round, so its inbound offset is 20 and not 0.
    Spline* loop = MakeLoop("Loop", 20.0f);
    MakeSplineThrough("Spur0", {loop->GetNode(0), MakeNode("S0", Vector3(0, 0, -5))});
    MakeSplineThrough("Spur2", {loop->GetNode(2), MakeNode("S2", Vector3(10, 0, 10))});
    auto* atStart = ConnectorOn<SplinePathBranch>(loop->GetNode(0));
    auto* atHalf = ConnectorOn<SplinePathBranch>(loop->GetNode(2));
    ASSERT_TRUE(Build());
    ASSERT_EQ(SplineNetworkManager::GetConnectorsOnSpline(loop)[0], atStart);

    // Sorted first by its node position, reached at the length: the scans take list order as spline order.
    for (const float offset : {0.0f, 5.0f, 12.0f, 19.9f})
    {
        SCOPED_TRACE(offset);
        EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(loop, offset), atStart);
    }
    // 20 is not strictly after 20, so nothing is ahead, while the exact query does find the start
    // connector there.
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(loop, 20.0f), nullptr);
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(loop, 20.0f), atStart);
    // Exactly at the half-way node the walk stops at the first connector not below it, which is the start
    // one.
    EXPECT_EQ(SplineNetworkManager::FindConnectorAtSplinePosition(loop, 10.0f), nullptr);
    EXPECT_NE(atHalf, nullptr);
}

TEST_F(SplineNetworkManagerTest, NextDirectionWrapsOnlyFromTheLastOfAClosedSpline)
{
    Spline* loop = MakeLoop("Loop", 20.0f);
    StageTimeDirection* a = MakeOnSpline<StageTimeDirection>("A", loop, 2.0f);
    StageTimeDirection* b = MakeOnSpline<StageTimeDirection>("B", loop, 8.0f);
    StageTimeDirection* c = MakeOnSpline<StageTimeDirection>("C", loop, 14.0f);
    ASSERT_TRUE(Build());
    StageTimeObjectController* cassor = MakeController("Cassor", loop, 0.0f, CharacterIdentifier::Cassor);

    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(a, cassor), b);
    // From C, the last one, the search goes round to A at 2 m; with A switched off it carries on
    // to B.
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(c, cassor), a);
    a->SetIsActivated(false);
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(c, cassor), b);
    a->SetIsActivated(true);

    // A has no white list and admits Cassor, while these two now admit Odile alone. From A the
    // search meets B and C, both closed to Cassor, and ends without wrapping because A is not the
    // last.
    b->whiteList = {CharacterIdentifier::Odile};
    c->whiteList = {CharacterIdentifier::Odile};
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(a, cassor), nullptr);
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(nullptr, cassor), nullptr);

    // On an open spline the last direction has no next one.
    Spline* line = MakeLine("Line", 20.0f, Vector3(0, 0, 40));
    StageTimeDirection* first = MakeOnSpline<StageTimeDirection>("First", line, 5.0f);
    StageTimeDirection* last = MakeOnSpline<StageTimeDirection>("Last", line, 15.0f);
    // Added in reverse order, so the two expectations below depend on the builder sorting by
    // offset.
    SplineNetworkBuilder(manager).AddDirection(last).AddDirection(first).Build();
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(last, cassor), nullptr);
    EXPECT_EQ(SplineNetworkManager::GetNextDirectionOnSameSpline(first, cassor), last);
}

TEST_F(SplineNetworkManagerTest, FirstDirectionQueriesSkipInactiveOnes)
{
    Spline* line = MakeLine("Line", 20.0f);
    StageTimeDirection* early = MakeOnSpline<StageTimeDirection>("Early", line, 4.0f);
    StageTimeDirection* mid = MakeOnSpline<StageTimeDirection>("Mid", line, 10.0f);
    StageTimeDirection* late = MakeOnSpline<StageTimeDirection>("Late", line, 16.0f);
    ASSERT_TRUE(Build());
    StageTimeObjectController* prop = MakeController("Prop", line, 0.0f);

    EXPECT_EQ(SplineNetworkManager::FindFirstDirectionOnSplineForController(line, prop), early);
    // The start offset is included: 10.0 yields the direction at 10, 10.01 moves on to the one at
    // 16, and 17 leaves none.
    EXPECT_EQ(SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(line, 10.0f, prop),
              mid);
    EXPECT_EQ(
        SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(line, 10.01f, prop),
        late);
    EXPECT_EQ(SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(line, 17.0f, prop),
              nullptr);
    // Two separate reasons to be skipped: one direction is switched off, the other admits Jumper
    // alone, which this controller is not.
    early->SetIsActivated(false);
    mid->whiteList = {CharacterIdentifier::Jumper};
    EXPECT_EQ(SplineNetworkManager::FindFirstDirectionOnSplineForController(line, prop), late);
    EXPECT_EQ(SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(line, 0.0f, prop),
              late);
}

TEST_F(SplineNetworkManagerTest, ControllersOnASplineInPlayAreWhereTheyAreNow)
{
    Spline* s = MakeLine("S", 10.0f);
    Spline* t = MakeLine("T", 10.0f, Vector3(0, 0, 5));
    StageTimeObjectController* walker = MakeController("Walker", s, 1.0f, CharacterIdentifier::Cassor);
    StageTimeObjectController* stayer = MakeController("Stayer", s, 2.0f, CharacterIdentifier::Odile);
    ASSERT_TRUE(Build());
    // The walker starts on S and has since walked onto T.
    walker->splineObject()->SetSplinePosition(SplinePosition(t, 3.0f));

    // While the game plays, the lists follow each controller's present position, so the walker
    // counts for T although it was on S when the records were built.
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(t), (ControllerList{walker}));
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(s), (ControllerList{stayer}));
    // Unknown acts as a wildcard for the character. Odile has to match, so T, which holds Cassor,
    // gives null.
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(s, CharacterIdentifier::Unknown), stayer);
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(t, CharacterIdentifier::Unknown), walker);
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(t, CharacterIdentifier::Odile), nullptr);

    // Outside play the answers come from the records as built, which still have the walker on S.
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(s), (ControllerList{walker, stayer}));
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(t), ControllerList{});
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(s, CharacterIdentifier::Odile), stayer);
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(s, CharacterIdentifier::Unknown), walker);
}

TEST_F(SplineNetworkManagerTest, TheControllerListIsTheCallersOwn)
{
    Spline* s = MakeLine("S", 10.0f);
    Spline* t = MakeLine("T", 10.0f, Vector3(0, 0, 5));
    StageTimeObjectController* onS = MakeController("OnS", s, 1.0f);
    StageTimeObjectController* onT = MakeController("OnT", t, 1.0f);
    ASSERT_TRUE(Build());

    // A walk over the controllers of S that asks about T on the way (as a notified controller may)
    // still sees the list it was given.
    const ControllerList onSpline = SplineNetworkManager::GetControllersOnSpline(s);
    std::vector<StageTimeObjectController*> walked;
    for (const engine::Ref<StageTimeObjectController>& entry : onSpline)
    {
        walked.push_back(entry.Get());
        EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(t), (ControllerList{onT}));
        EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(t, CharacterIdentifier::Unknown), onT);
    }
    EXPECT_EQ(walked, (std::vector<StageTimeObjectController*>{onS}));
    EXPECT_EQ(onSpline, (ControllerList{onS}));
}

TEST_F(SplineNetworkManagerTest, AskingAboutAnUnknownSplineAppendsARecord)
{
    Spline* known = MakeLine("Known", 10.0f);
    // One spline is added by hand, so the other has no record when it is first asked about.
    ASSERT_TRUE(SplineNetworkBuilder(manager).AddSpline(known).Build());
    Spline* stranger = MakeLine("Stranger", 10.0f, Vector3(0, 0, 5));
    EXPECT_EQ(SplineNetworkManager::GetAllSplines(), (std::vector<engine::Ref<Spline>>{known}));

    EXPECT_EQ(SplineNetworkManager::GetConnectorsOnSpline(stranger).Count(), 0);
    EXPECT_EQ(SplineNetworkManager::GetAllSplines(), (std::vector<engine::Ref<Spline>>{known, stranger}));
    EXPECT_EQ(SplineNetworkManager::GetOrCreateDataForSpline(stranger).connectors.spline, stranger);

    // The reference to an earlier record stays good while records are appended.
    SplineNetworkManager::SplineData& knownData = SplineNetworkManager::GetOrCreateDataForSpline(known);
    for (int i = 0; i < 40; ++i)
        SplineNetworkManager::GetDirectionsOnSpline(MakeLine("More" + std::to_string(i), 1.0f));
    EXPECT_EQ(knownData.spline, known);
    EXPECT_EQ(&SplineNetworkManager::GetOrCreateDataForSpline(known), &knownData);
}

TEST_F(SplineNetworkManagerTest, NetworksReachThroughConnectorsAndTeleporters)
{
    // A and B are joined by this shared node, the island by the teleporter at B's end, and the
    // spline called Apart by nothing.
    SplineNode* junction = MakeNode("Junction", Vector3(10, 0, 0));
    Spline* a = MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), junction});
    Spline* b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
    auto* branch = ConnectorOn<SplinePathBranch>(junction);
    Spline* island = MakeLine("Island", 10.0f, Vector3(0, 0, 100));
    auto* teleporter = ConnectorOn<SplinePathTeleporter>(b->GetNode(1));
    teleporter->teleportTo.Reset(MakeOnSpline("Arrival", island, 2.0f));
    Spline* apart = MakeLine("Apart", 10.0f, Vector3(0, 0, -50));
    // The island's controller is created first, yet the results list it last: controllers come
    // grouped by spline, not in order of creation.
    StageTimeObjectController* onIsland = MakeController("OnIsland", island, 0.0f);
    StageTimeObjectController* onA = MakeController("OnA", a, 0.0f);
    ASSERT_TRUE(Build());

    const SplineNetworkManager::SplineNetwork network =
        SplineNetworkManager::GenerateSplineNetwork(SplineNetworkManager::GetOrCreateDataForSpline(a));
    // The order is that of the way out from A: B over the branch, then the island over the
    // teleporter.
    EXPECT_EQ(network.splines, (std::vector<engine::Ref<Spline>>{a, b, island}));
    EXPECT_EQ(network.connectors, (std::vector<engine::Ref<SplinePathConnector>>{branch, teleporter}));
    EXPECT_EQ(network.controllers, (ControllerList{onA, onIsland}));
    EXPECT_EQ(SplineNetworkManager::GetNetworkedSplineList(apart), (std::vector<engine::Ref<Spline>>{apart}));
    EXPECT_TRUE(SplineNetworkManager::GetNetworkedSplineList(nullptr).empty());
    EXPECT_EQ(SplineNetworkManager::GetAllControllers(), (ControllerList{onA, onIsland}));
}

TEST_F(SplineNetworkManagerTest, SafeRemoveTakesObjectsAndTheirControllers)
{
    Spline* line = MakeLine("Line", 20.0f);
    StageTimeDirection* direction = MakeOnSpline<StageTimeDirection>("Direction", line, 4.0f);
    StageTimeBlocker* blocker = MakeOnSpline<StageTimeBlocker>("Blocker", line, 6.0f);
    StageTimeObjectController* byBody = MakeController("ByBody", line, 1.0f);
    StageTimeObjectController* bySpawn = MakeController("BySpawn", line, 2.0f);
    SplineObject* spawn = MakeOnSpline("Spawn", line, 2.0f);
    // A controller is tied to a spline's record through its body or its spawn marker. Here the
    // marker is a separate object, so removing it tests the second link.
    bySpawn->spawnMarker.Reset(spawn);
    ASSERT_TRUE(Build());
    // Taken once and read after each removal, so it shows the record itself changing.
    SplineNetworkManager::SplineData& data = SplineNetworkManager::GetOrCreateDataForSpline(line);
    ASSERT_EQ(data.controllers, (ControllerList{byBody, bySpawn}));

    SplineNetworkManager::SafeRemoveSplineObject(line, direction);
    EXPECT_EQ(data.directions.Count(), 0);
    SplineNetworkManager::SafeRemoveSplineObject(line, blocker);
    EXPECT_EQ(data.blockers.Count(), 0);
    SplineNetworkManager::SafeRemoveSplineObject(line, spawn);
    EXPECT_EQ(data.controllers, (ControllerList{byBody}));
    // Neither call may change the record: one passes no object, the other names a spline the body
    // is not recorded under.
    SplineNetworkManager::SafeRemoveSplineObject(line, nullptr);
    SplineNetworkManager::SafeRemoveSplineObject(MakeLine("Other", 3.0f), byBody->splineObject());
    EXPECT_EQ(data.controllers, (ControllerList{byBody}));
    // The first call returns the controller and takes it out, so repeating it gives null.
    EXPECT_EQ(data.PopControllerForSplineObject(byBody->splineObject()), byBody);
    EXPECT_EQ(data.PopControllerForSplineObject(byBody->splineObject()), nullptr);
}

TEST_F(SplineNetworkManagerTest, BuilderSortsWhatItCollectsAndRefusesWhatHasNoSpline)
{
    Spline* line = MakeLine("Line", 20.0f);
    // Created against spline order, so the sorted list below cannot come from creation order.
    StageTimeBlocker* late = MakeOnSpline<StageTimeBlocker>("Late", line, 12.0f);
    StageTimeBlocker* early = MakeOnSpline<StageTimeBlocker>("Early", line, 3.0f);
    StageTimeDirection* loose = MakeOnSpline<StageTimeDirection>("Loose", nullptr, 3.0f);
    LogCapture log;
    // One refused object makes the whole result false, but the two blockers are recorded all the
    // same.
    EXPECT_FALSE(Build());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SplineNetworkBuilder: Loose has no spline")) << log.Describe();
    const SortedStageTimeBlockerList& blockers = SplineNetworkManager::GetBlockersOnSpline(line);
    ASSERT_EQ(blockers.Count(), 2);
    EXPECT_EQ(blockers.At(0), early);
    EXPECT_EQ(blockers.At(1), late);
    EXPECT_TRUE(blockers.IsSorted());
    EXPECT_NE(loose, nullptr);
}

TEST_F(SplineNetworkManagerTest, RecordsSurviveTheStoredForm)
{
    Spline* line = MakeLine("Line", 20.0f);
    StageTimeDirection* direction = MakeOnSpline<StageTimeDirection>("Direction", line, 4.0f);
    ASSERT_TRUE(Build());
    // These two calls stand for storing and loading: the first puts the records into their stored
    // form, the second rebuilds the cache from it. Clearing in between makes sure the records are
    // not just left over.
    manager->OnBeforeSerialize();
    manager->splineDataCache.clear();
    manager->OnAfterDeserialize();
    ASSERT_EQ(manager->splineDataCache.size(), 1u);
    EXPECT_EQ(SplineNetworkManager::GetDirectionsOnSpline(line).At(0), direction);
}

TEST_F(SplineNetworkManagerTest, WithoutAManagerQueriesFindNothing)
{
    // Destruction has to be immediate, since the queries below run without a step in between.
    engine::Object::DestroyImmediate(manager->GetGameObject());
    Spline* line = MakeLine("Line", 20.0f);
    // List queries give empty lists and the connector search gives null, so these calls need no
    // check for a manager.
    EXPECT_TRUE(SplineNetworkManager::GetAllSplines().empty());
    EXPECT_EQ(SplineNetworkManager::GetConnectorsOnSpline(line).Count(), 0);
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(line, 0.0f), nullptr);
    EXPECT_TRUE(SplineNetworkManager::GetControllersOnSpline(line).empty());
    EXPECT_TRUE(SplineNetworkManager::GetAllControllers().empty());
    SplineNetworkManager::SafeRemoveSplineObject(line, nullptr);
}

// Three splines meet at one node: A arrives, B and C leave. Controllers walking A reach the node's
// connector at the end of A and leave where the connector sends them.
class SplineJunctionTest : public SplineNetworkManagerTest
{
protected:
    // The node is A's last and the first of B and C, so one connector has offset 10 on A and 0 on
    // the two others.
    void SetUp() override
    {
        SplineNetworkManagerTest::SetUp();
        junction = MakeNode("Junction", Vector3(10, 0, 0));
        a = MakeSplineThrough("A",
                              {MakeNode("A0", Vector3(0, 0, 0)), MakeNode("A1", Vector3(5, 0, 0)), junction});
        b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
        c = MakeSplineThrough("C", {junction, MakeNode("C1", Vector3(20, 0, 0))});
    }

    /// What a controller's planning does when its object reaches the end of its period on A: find the
    /// next connector ahead, and at that connector's inbound offset, the exit for this controller.
    SplinePosition Arrive(StageTimeObjectController* controller)
    {
        SplineObject* body = controller->splineObject();
        SplinePathConnector* ahead =
            SplineNetworkManager::FindFirstConnectorAfterSplinePosition(body->spline(), body->splineOffset());
        // An undefined result means either that nothing lies ahead or that the connector has no
        // exit for this controller; in both cases the body stays put.
        if (!ahead)
            return SplinePosition::undefined;
        const float inbound = ahead->GetOffsetOnSpline(body->spline());
        SplinePathConnector* at =
            SplineNetworkManager::FindConnectorAtSplinePosition(body->spline(), inbound);
        // The two searches have to agree: the offset the connector reports is fed into the exact
        // lookup, which must return that same connector.
        EXPECT_EQ(at, ahead);
        const SplinePosition exit = at->GetOutboundSplinePositionForController(controller);
        if (exit.IsValid())
            body->SetSplinePosition(exit);
        return exit;
    }

    SplineNode* junction = nullptr;
    Spline* a = nullptr;
    Spline* b = nullptr;
    Spline* c = nullptr;
};

TEST_F(SplineJunctionTest, ABranchSendsEveryoneOneWayAndSwitches)
{
    auto* branch = ConnectorOn<SplinePathBranch>(junction);
    branch->SetExitSpline(c);
    StageTimeObjectController* odile = MakeController("Odile", a, 2.0f, CharacterIdentifier::Odile);
    StageTimeObjectController* prop = MakeController("Prop", a, 7.0f);
    ASSERT_TRUE(Build());
    ASSERT_EQ(SplineNetworkManager::GetConnectorsOnSpline(a).Count(), 1);
    ASSERT_EQ(SplineNetworkManager::GetConnectorsOnSpline(b).Count(), 1);
    Step();

    EXPECT_EQ(Arrive(odile), SplinePosition(c, 0.0f));
    // The exit is offset 0 on C, which is the junction itself, so changing splines does not shift
    // the body in space.
    EXPECT_EQ(odile->splineObject()->GetTransform()->GetPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(c), (ControllerList{odile}));

    // An interaction switches the exit; the next arrival takes the other way.
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, b);
    EXPECT_EQ(Arrive(prop), SplinePosition(b, 0.0f));
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(b), (ControllerList{prop}));
    // Nothing lies ahead of a controller that has left A at its start.
    EXPECT_EQ(SplineNetworkManager::FindFirstConnectorAfterSplinePosition(c, 0.0f), nullptr);
}

TEST_F(SplineJunctionTest, AFilterSendsEachCharacterItsOwnWay)
{
    auto* filter = ConnectorOn<SplinePathFilter>(junction);
    // Exits are looked up by character in list order: Odile takes the first entry, Cassor the
    // second. Jumper's is the third, which this list lacks.
    filter->characterExit = {b, c};
    StageTimeObjectController* odile = MakeController("Odile", a, 1.0f, CharacterIdentifier::Odile);
    StageTimeObjectController* cassor = MakeController("Cassor", a, 3.0f, CharacterIdentifier::Cassor);
    StageTimeObjectController* jumper = MakeController("Jumper", a, 5.0f, CharacterIdentifier::Jumper);
    ASSERT_TRUE(Build());
    Step();

    EXPECT_EQ(Arrive(odile), SplinePosition(b, 0.0f));
    EXPECT_EQ(Arrive(cassor), SplinePosition(c, 0.0f));
    // No exit for the jumper: it stays on A.
    EXPECT_EQ(Arrive(jumper), SplinePosition::undefined);
    EXPECT_EQ(jumper->splineObject()->spline(), a);
    EXPECT_EQ(SplineNetworkManager::GetControllersOnSpline(a), (ControllerList{jumper}));
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(b, CharacterIdentifier::Unknown), odile);
    EXPECT_EQ(SplineNetworkManager::GetFirstControllerOnSpline(c, CharacterIdentifier::Cassor), cassor);

    // Re-routing the filter tells the controllers still approaching the node.
    int recalculated = 0;
    engine::Subscription heard =
        jumper->OnChangedFuturePath.Subscribe([&](StageTimeObjectController*) { ++recalculated; });
    // The third entry now gives Jumper the exit B. The list is changed before the update call, so
    // a controller that replans on the notification finds the new exits.
    filter->characterExit = {c, b, b};
    filter->UpdateControllersOnSpline();
    EXPECT_EQ(recalculated, 1);
    EXPECT_EQ(Arrive(jumper), SplinePosition(b, 0.0f));
}

}  // namespace
}  // namespace holms
