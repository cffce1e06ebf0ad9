/*
 * Checks how connectors on spline nodes tell where a traveller can arrive and where it goes next.
 * Tests build splines that share a node, put a connector on that node and compare its inbound and
 * outbound positions with offsets worked out by hand. An exit is looked up among the outbound
 * positions, so an exit spline that cannot be entered at the node gives the undefined position.
 * Later tests cover the sorted list of connectors along one spline, and a branch that hands its
 * exits to several filters and has approaching controllers plan again. Start work such as filling
 * caches happens only once the world is stepped.
 */
#include "stagetime/paths/SplinePathConnector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "interaction/interactives/InteractiveSplineBranch.h"
#include "stagetime/paths/MidSplineBranch.h"
#include "stagetime/paths/SortedSplinePathConnectorList.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "stagetime/paths/SplinePathFilter.h"
#include "stagetime/paths/SplinePathTeleporter.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;

class SplinePathConnectorTest : public test::SplineTestWorld
{
protected:
    // Puts a connector on the node's own game object and links it by hand. The node should already
    // belong to its splines if the test expects positions on them.
    template <class T>
    static T* ConnectorOn(SplineNode* node)
    {
        T* connector = node->GetGameObject()->AddComponent<T>();
        connector->splineNode.Reset(node);
        return connector;
    }

    static std::vector<SplinePosition> Positions(const std::vector<SplinePosition>& list) { return list; }
};

TEST_F(SplinePathConnectorTest, InboundAndOutboundOfAMidSplineNode)
{
    SplineNode* shared = MakeNode("Shared", Vector3(4, 0, 0));
    Spline* a =
        MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), shared, MakeNode("A1", Vector3(10, 0, 0))});
    Spline* b = MakeSplineThrough("B", {shared, MakeNode("B1", Vector3(4, 0, 20))});
    auto* branch = ConnectorOn<SplinePathBranch>(shared);

    // A runs through the node, so it is both a way in and a way out at 4. B starts here: it can be
    // left along but not arrived on, and so appears only among the outbound positions.
    EXPECT_EQ(branch->GetAllInboundSplinePositionsSortedFast(), (std::vector<SplinePosition>{{a, 4.0f}}));
    EXPECT_EQ(branch->GetAllOutboundSplinePositionsSortedFast(),
              (std::vector<SplinePosition>{{a, 4.0f}, {b, 0.0f}}));
    EXPECT_EQ(branch->GetInboundPositionOnSpline(a), SplinePosition(a, 4.0f));
    EXPECT_EQ(branch->GetInboundPositionOnSpline(b), SplinePosition::undefined);
    // The offset is that of the inbound position. B has none, so it yields -1 even though the node
    // lies on B at offset 0.
    EXPECT_EQ(branch->GetOffsetOnSpline(a), 4.0f);
    EXPECT_EQ(branch->GetOffsetOnSpline(b), -1.0f);
    EXPECT_EQ(branch->GetOutboundPositionOnSpline(b), SplinePosition(b, 0.0f));
    // A is both inbound and outbound but is listed once.
    EXPECT_EQ(branch->AllSplines(), (std::vector<Spline*>{a, b}));
    EXPECT_TRUE(branch->IsOnSpline(b));
    EXPECT_FALSE(branch->IsOnSpline(MakeLine("Elsewhere", 3.0f)));
}

TEST_F(SplinePathConnectorTest, TheStartOfALoopIsReachedAfterAFullLap)
{
    SplineNode* shared = MakeNode("Shared", Vector3(4, 0, 0));
    Spline* a =
        MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), shared, MakeNode("A1", Vector3(10, 0, 0))});
    // The last argument closes the spline. Its four sides, including the one back to the shared
    // node, are 5 long each, which gives the length of 20.
    Spline* loop = MakeSplineThrough("Loop",
                                     {shared, MakeNode("L1", Vector3(9, 0, 0)),
                                      MakeNode("L2", Vector3(9, 0, 5)), MakeNode("L3", Vector3(4, 0, 5))},
                                     true);
    ASSERT_FLOAT_EQ(loop->GetLength(), 20.0f);
    auto* branch = ConnectorOn<SplinePathBranch>(shared);
    // On a closed spline the first node is also where a lap ends, so it is reached at 20 and left
    // at 0. An open spline starting here would have no inbound position.
    EXPECT_EQ(branch->GetAllInboundSplinePositions(),
              (std::vector<SplinePosition>{{a, 4.0f}, {loop, 20.0f}}));
    EXPECT_EQ(branch->GetAllOutboundSplinePositions(),
              (std::vector<SplinePosition>{{a, 4.0f}, {loop, 0.0f}}));
}

TEST_F(SplinePathConnectorTest, AControllerAtTheEndOfOneSplineGoesOnToTheNext)
{
    SplineNode* junction = MakeNode("Junction", Vector3(10, 0, 0));
    Spline* a = MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), junction});
    Spline* b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
    auto* branch = ConnectorOn<SplinePathBranch>(junction);
    branch->SetExitSpline(b);
    EXPECT_EQ(branch->GetAllInboundSplinePositions(), (std::vector<SplinePosition>{{a, 10.0f}}));
    EXPECT_EQ(branch->GetAllOutboundSplinePositions(), (std::vector<SplinePosition>{{b, 0.0f}}));
    // A plain branch sends everyone to its exit spline, so it needs no controller to answer.
    EXPECT_EQ(branch->GetOutboundSplinePositionForController(nullptr), SplinePosition(b, 0.0f));

    // An exit the node has no outbound position on leads nowhere.
    branch->SetExitSpline(a);
    EXPECT_EQ(branch->GetOutboundSplinePositionForController(nullptr), SplinePosition::undefined);
}

TEST_F(SplinePathConnectorTest, SwitchExitStepsThroughTheOutboundSplinesInOrder)
{
    SplineNode* junction = MakeNode("Junction", Vector3(10, 0, 0));
    Spline* a = MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), junction});
    Spline* b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
    Spline* c = MakeSplineThrough("C", {junction, MakeNode("C1", Vector3(20, 0, 0))});
    Spline* d = MakeSplineThrough("D", {junction, MakeNode("D1", Vector3(10, 0, -10))});
    auto* branch = ConnectorOn<SplinePathBranch>(junction);
    // The steps below rely on this order. A is absent because it ends at the junction.
    ASSERT_EQ(branch->GetAllOutboundSplinePositionsSortedFast(),
              (std::vector<SplinePosition>{{b, 0.0f}, {c, 0.0f}, {d, 0.0f}}));

    // Starting from the last exit shows the wrap: D is followed by B, then C.
    branch->SetExitSpline(d);
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, b);
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, c);
    // An exit that is not among the outbound splines (A ends here) becomes the first.
    branch->SetExitSpline(a);
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, b);
    // No exit at all is treated like an unknown one, so switching picks the first.
    branch->SetExitSpline(nullptr);
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, b);
}

TEST_F(SplinePathConnectorTest, UsingAnInteractiveBranchSwitchesItsExit)
{
    SplineNode* junction = MakeNode("Junction", Vector3(10, 0, 0));
    MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), junction});
    Spline* b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
    Spline* c = MakeSplineThrough("C", {junction, MakeNode("C1", Vector3(20, 0, 0))});
    auto* branch = ConnectorOn<SplinePathBranch>(junction);
    branch->SetExitSpline(b);
    auto* lever = engine::GameObject::Create("Lever")->AddComponent<InteractiveSplineBranch>();
    lever->branch.Reset(branch);

    EXPECT_TRUE(lever->InternalIsInteractable(nullptr));
    // The lever can be used but has to be used on purpose; a controller does not trigger it by
    // itself.
    EXPECT_FALSE(lever->WillAutoActivateForController(nullptr));
    // There are two ways out, B and C, so the second use brings the exit back to B.
    EXPECT_TRUE(lever->DoInteract(nullptr));
    EXPECT_EQ(branch->outSpline, c);
    EXPECT_TRUE(lever->DoInteract(nullptr));
    EXPECT_EQ(branch->outSpline, b);

    lever->branch.Reset();
    // The capture has to exist before the call whose error message it is to catch.
    engine::test::LogCapture log;
    EXPECT_FALSE(lever->DoInteract(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lever has no branch to switch")) << log.Describe();
}

TEST_F(SplinePathConnectorTest, SwitchExitAtANodeWithNoWayOutChangesNothing)
{
    // Both splines end at this node, so there is nothing to switch to. The exit stays as it was,
    // even though A is not a valid way out.
    SplineNode* end = MakeNode("End", Vector3(10, 0, 0));
    Spline* a = MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), end});
    MakeSplineThrough("B", {MakeNode("B0", Vector3(10, 0, 10)), end});
    auto* branch = ConnectorOn<SplinePathBranch>(end);
    branch->SetExitSpline(a);
    ASSERT_TRUE(branch->GetAllOutboundSplinePositionsSortedFast().empty());
    branch->SwitchExit();
    EXPECT_EQ(branch->outSpline, a);
}

TEST_F(SplinePathConnectorTest, FilterSendsEachCharacterToItsExit)
{
    SplineNode* junction = MakeNode("Junction", Vector3(10, 0, 0));
    Spline* a = MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), junction});
    Spline* b = MakeSplineThrough("B", {junction, MakeNode("B1", Vector3(10, 0, 10))});
    Spline* c = MakeSplineThrough("C", {junction, MakeNode("C1", Vector3(20, 0, 0))});
    auto* filter = ConnectorOn<SplinePathFilter>(junction);
    // The list is indexed by character: the first entry serves Odile and the second Cassor. A
    // character without an entry, or an object without a character, gets no exit.
    filter->characterExit = {b, c};

    struct Case
    {
        std::string name;
        std::optional<CharacterIdentifier> character;
        SplinePosition exit;
    };
    const Case cases[] = {{"Odile", CharacterIdentifier::Odile, SplinePosition(b, 0.0f)},
                          {"Cassor", CharacterIdentifier::Cassor, SplinePosition(c, 0.0f)},
                          {"Jumper", CharacterIdentifier::Jumper, SplinePosition::undefined},
                          {"Prop", std::nullopt, SplinePosition::undefined}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        StageTimeObjectController* controller = MakeController(each.name, a, 9.0f, each.character);
        EXPECT_EQ(filter->GetOutboundSplinePositionForController(controller), each.exit);
    }
    // An empty entry means no exit for that character. Odile is not passed on to C, the next
    // entry.
    filter->characterExit = {engine::Ref<Spline>(), c};
    EXPECT_EQ(filter->GetOutboundSplinePositionForController(
                  MakeController("O", a, 1.0f, CharacterIdentifier::Odile)),
              SplinePosition::undefined);
    EXPECT_EQ(filter->GetOutboundSplinePositionForController(nullptr), SplinePosition::undefined);
}

TEST_F(SplinePathConnectorTest, TeleporterIsReachedAnywhereAndLeadsToItsTarget)
{
    SplineNode* start = MakeNode("Start", Vector3(0, 0, 0));
    Spline* a = MakeSplineThrough("A", {start, MakeNode("A1", Vector3(10, 0, 0))});
    Spline* far = MakeLine("Far", 10.0f, Vector3(0, 0, 50));
    auto* teleporter = ConnectorOn<SplinePathTeleporter>(start);
    // Without a target the teleporter leads nowhere and knows only the spline its node is on.
    EXPECT_EQ(teleporter->GetOutboundSplinePositionForController(nullptr), SplinePosition::undefined);
    EXPECT_EQ(teleporter->AllSplines(), (std::vector<Spline*>{a}));

    // The target is an object on a spline, so the exit is that object's position: offset 3 on Far,
    // not the start of Far.
    teleporter->teleportTo.Reset(MakeOnSpline("Arrival", far, 3.0f));
    // Reached even at the start of an open spline, unlike the other connectors.
    EXPECT_EQ(teleporter->GetAllInboundSplinePositions(), (std::vector<SplinePosition>{{a, 0.0f}}));
    // The node starts A, yet A is no way out: the teleporter replaces the node's own outbound
    // positions with its target.
    EXPECT_EQ(teleporter->GetAllOutboundSplinePositions(), (std::vector<SplinePosition>{{far, 3.0f}}));
    EXPECT_EQ(teleporter->AllSplines(), (std::vector<Spline*>{a, far}));
    EXPECT_EQ(teleporter->GetOutboundSplinePositionForController(nullptr), SplinePosition(far, 3.0f));
}

TEST_F(SplinePathConnectorTest, SortedCachesAreKeptInPlayAndRecomputedOutsideIt)
{
    SplineNode* shared = MakeNode("Shared", Vector3(4, 0, 0));
    Spline* a =
        MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), shared, MakeNode("A1", Vector3(10, 0, 0))});
    auto* branch = ConnectorOn<SplinePathBranch>(shared);
    Step();  // Start fills the caches.
    ASSERT_EQ(branch->GetAllInboundSplinePositionsSortedFast(), (std::vector<SplinePosition>{{a, 4.0f}}));

    // Late ends at the shared node and would add an inbound position at its length of 6. In play
    // the list filled at Start is still used, so neither the list nor the lookup by spline sees
    // it.
    Spline* late = MakeSplineThrough("Late", {MakeNode("L0", Vector3(4, 0, -6)), shared});
    EXPECT_EQ(branch->GetAllInboundSplinePositionsSortedFast(), (std::vector<SplinePosition>{{a, 4.0f}}));
    EXPECT_EQ(branch->GetInboundPositionOnSpline(late), SplinePosition::undefined);

    // Outside play the list is worked out anew on request, so splines edited since then show up.
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(branch->GetAllInboundSplinePositionsSortedFast(),
              (std::vector<SplinePosition>{{a, 4.0f}, {late, late->GetLength()}}));
}

TEST_F(SplinePathConnectorTest, ConnectorListOrdersByNodePositionWithUnusableFirst)
{
    Spline* loop = MakeLoop("Loop", 20.0f);
    SplineNode* first = loop->GetNode(0);
    SplineNode* third = loop->GetNode(2);
    MakeSplineThrough("Spur0", {first, MakeNode("S0", Vector3(0, 0, -5))});
    MakeSplineThrough("Spur2", {third, MakeNode("S2", Vector3(10, 0, 10))});
    auto* atStart = ConnectorOn<SplinePathBranch>(first);
    auto* atHalf = ConnectorOn<SplinePathBranch>(third);
    auto* stray = ConnectorOn<SplinePathBranch>(MakeNode("Stray", Vector3(50, 0, 0)));

    SortedSplinePathConnectorList list(loop);
    // Added in reverse order on purpose: Add itself has to put the connector at the start first.
    list.Add(atHalf);
    list.Add(atStart);
    EXPECT_EQ(list[0], atStart);
    EXPECT_EQ(list[1], atHalf);
    EXPECT_TRUE(list.IsValidSortedList());
    // By node position (0) although it is reached at the loop's length.
    EXPECT_EQ(atStart->GetOffsetOnSpline(loop), 20.0f);

    // The stray node is on no spline, so it has no position on the loop and sorts before those
    // that have one. It ties with a null connector, which is equally unusable.
    EXPECT_LT(list.CompareFunc(stray, atStart), 0);
    EXPECT_GT(list.CompareFunc(atStart, stray), 0);
    EXPECT_EQ(list.CompareFunc(stray, nullptr), 0);
    // Writing to the inner list bypasses the ordering done by Add. The stray connector is now last
    // although it belongs first, and stays there until the sorting is updated.
    list.list.emplace_back(stray);
    EXPECT_FALSE(list.IsValidSortedList());
    list.UpdateSorting();
    EXPECT_EQ(list[0], stray);
    EXPECT_TRUE(list.Remove(stray));
    EXPECT_FALSE(list.Remove(stray));
    EXPECT_TRUE(list.IsValidSortedList());

    std::swap(list.list[0], list.list[1]);
    EXPECT_FALSE(list.IsValidSortedList());
    // The lookup still finds a connector while the list is out of order.
    EXPECT_TRUE(list.Contains(atHalf));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // An index past the end gives null, so reading from an empty list is allowed.
    EXPECT_EQ(list[0], nullptr);
}

// Sets up one branch that controls two filters on the same main path, with a controller before,
// between and after them. Tests compare the exits the filters receive and the controllers told to
// plan again.
class MidSplineBranchTest : public SplinePathConnectorTest
{
protected:
    void SetUp() override
    {
        SplinePathConnectorTest::SetUp();
        // The main path M runs along +X; side paths leave it at offsets 4 and 8.
        main = MakeSpline("Main", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}});
        sideA = MakeSplineThrough("SideA", {main->GetNode(1), MakeNode("SA", Vector3(4, 0, 6))});
        sideB = MakeSplineThrough("SideB", {main->GetNode(2), MakeNode("SB", Vector3(8, 0, 6))});
        filterA = ConnectorOn<SplinePathFilter>(main->GetNode(1));
        filterB = ConnectorOn<SplinePathFilter>(main->GetNode(2));
        branch = engine::GameObject::Create("Branch")->AddComponent<MidSplineBranch>();
        branch->filters = {filterA, filterB};
        // One entry for each character, as in the filters: Odile turns off into SideA and Cassor
        // stays on the main path.
        branch->activeExits = {sideA, main};

        manager = engine::GameObject::Create("Network")->AddComponent<SplineNetworkManager>();
        // The filters sit at 4 and 8, so offsets 2, 6 and 10 have two, one and no filters still
        // ahead.
        before = MakeController("Before", main, 2.0f, CharacterIdentifier::Odile);
        between = MakeController("Between", main, 6.0f, CharacterIdentifier::Cassor);
        after = MakeController("After", main, 10.0f, CharacterIdentifier::Odile);
        // The builder collects what is in the loaded scenes, so the splines, connectors and
        // controllers have to exist by now.
        ASSERT_TRUE(SplineNetworkBuilder(manager).CollectLoadedScenes().Build());
        for (StageTimeObjectController* controller : {before, between, after})
        {
            // Subscribed after the build, so that the record starts with what the test itself
            // causes. The subscriptions are kept in a member to outlast this loop.
            subscriptions.push_back(controller->OnChangedFuturePath.Subscribe(
                [this](StageTimeObjectController* c) { recalculated.push_back(c->GetName()); }));
        }
    }

    Spline* main = nullptr;
    Spline* sideA = nullptr;
    Spline* sideB = nullptr;
    SplinePathFilter* filterA = nullptr;
    SplinePathFilter* filterB = nullptr;
    MidSplineBranch* branch = nullptr;
    SplineNetworkManager* manager = nullptr;
    StageTimeObjectController* before = nullptr;
    StageTimeObjectController* between = nullptr;
    StageTimeObjectController* after = nullptr;
    // Names in the order of notification, one entry per notification, so a controller told twice
    // appears twice.
    std::vector<std::string> recalculated;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(MidSplineBranchTest, StartGivesTheActiveExits)
{
    Step();
    // Both filters get the same list, although SideA leaves from the node of the first one only.
    EXPECT_EQ(filterA->characterExit, (std::vector<engine::Ref<Spline>>{sideA, main}));
    EXPECT_EQ(filterB->characterExit, (std::vector<engine::Ref<Spline>>{sideA, main}));
    EXPECT_EQ(filterA->GetOutboundSplinePositionForController(before), SplinePosition(sideA, 0.0f));
    EXPECT_EQ(filterA->GetOutboundSplinePositionForController(between), SplinePosition(main, 4.0f));
    // Filter A's node is ahead of one controller, filter B's of two.
    EXPECT_EQ(recalculated, (std::vector<std::string>{"Before", "Before", "Between"}));
}

TEST_F(MidSplineBranchTest, DeactivatingKeepsEveryoneOnTheirSplineAndReplansThoseApproaching)
{
    Step();
    int deactivations = 0;
    engine::Subscription onOff = branch->OnDeactivated.Subscribe([&] { ++deactivations; });
    // Start has already caused notifications, which would otherwise be counted with those of the
    // deactivation.
    recalculated.clear();
    branch->SetIsActivated(false);
    EXPECT_EQ(deactivations, 1);
    // Every entry is replaced by the spline the filters sit on, and the number of entries stays
    // the same. Before, who would have turned into SideA, now goes on along Main at 4.
    EXPECT_EQ(filterA->characterExit, (std::vector<engine::Ref<Spline>>{main, main}));
    EXPECT_EQ(filterB->characterExit, (std::vector<engine::Ref<Spline>>{main, main}));
    EXPECT_EQ(filterA->GetOutboundSplinePositionForController(before), SplinePosition(main, 4.0f));
    EXPECT_EQ(recalculated, (std::vector<std::string>{"Before", "Before", "Between"}));

    recalculated.clear();
    // Asking for the state it is already in raises no event and makes nobody plan again.
    branch->SetIsActivated(false);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(recalculated.empty());
    branch->SetIsActivated(true);
    EXPECT_EQ(filterB->characterExit, (std::vector<engine::Ref<Spline>>{sideA, main}));
}

TEST_F(MidSplineBranchTest, TheEditorPreviewWinsOutsidePlay)
{
    engine::Application::SetIsPlaying(false);
    engine::Application::SetIsEditor(true);
    // The preview flag is on from the beginning, so setting the preview exits is enough here. Once
    // it is switched off, the active exits apply again.
    branch->debugEditorExits = {sideB, sideB};
    branch->UpdateFilter();
    EXPECT_EQ(filterA->characterExit, (std::vector<engine::Ref<Spline>>{sideB, sideB}));
    branch->debugExits = false;
    branch->UpdateFilter();
    EXPECT_EQ(filterA->characterExit, (std::vector<engine::Ref<Spline>>{sideA, main}));
}

TEST_F(MidSplineBranchTest, DestroyingTheBranchTakesItsFilters)
{
    Step();
    // These references turn false once their filter is destroyed, which the fixture's plain
    // pointers cannot show.
    const engine::Ref<SplinePathFilter> watchA(filterA);
    const engine::Ref<SplinePathFilter> watchB(filterB);
    engine::Object::Destroy(branch->GetGameObject());
    Step();
    EXPECT_FALSE(watchA);
    EXPECT_FALSE(watchB);
    // Only the filters go. The nodes they sat on belong to the main path and have to survive, or
    // the path would lose its shape.
    EXPECT_EQ(main->GetNodeCount(), 4);
}

}  // namespace
}  // namespace holms
