/*
 * Checks which spline objects a level's driver puts back on their spline position in each frame,
 * and which it passes by. The fixture hangs a driver and three directions under one level object;
 * a test then pushes the scene objects away, runs frames with Step and looks at which ones
 * returned. The every-frame flag is switched through its setter, or copied with the level through
 * the stored fields. The last test runs no frames: it compares the path-change count around moves
 * and asks objects whether their update is idle.
 */
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "splines/PathChanges.h"
#include "splines/SplineMarker.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using engine::GameObject;
using engine::Vector3;

// Directions driven by the level's play-mode list: the driver passes by those that are not placed every
// frame, so switching the flag at run time must reach it.
class SplineObjectEveryFrameTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        // Made before the level and not under it: the loading test destroys the level and still
        // compares places on this line.
        line = MakeLine("Line", 10.0f);
        level = GameObject::Create("Level");
        // Driver and directions hang under the level, so that copying or destroying the level
        // takes them all along.
        manager = GameObject::Create("Driver", level->GetTransform())->AddComponent<ModalBehaviourManager>();
        for (float offset : {2.0f, 4.0f, 6.0f})
        {
            auto* direction = GameObject::Create("Direction", level->GetTransform())
                                  ->AddComponent<EmptyStageTimeDirection>();
            direction->SetSplinePosition(SplinePosition(line, offset));
            manager->playModeBehaviours_serialized.emplace_back(direction);
            directions.push_back(direction);
        }
        // The list was filled by hand, so the driver is told only once the entries are in it; a
        // test that adds more has to call this again.
        manager->OnAfterDeserialize();
    }

    // Moves every direction's scene object off its place, so a frame shows which ones were placed.
    void Disturb() const
    {
        // This point must lie off the line, or a pushed-away object would count as placed.
        for (const SplineObject* direction : directions)
            direction->GetTransform()->SetPosition(Vector3(0, 5, 0));
    }
    std::vector<bool> Placed() const
    {
        std::vector<bool> placed;
        // Compares where the scene object is with where its spline position says it belongs, in
        // the order of the directions: entry 1 is the one at offset 4.
        for (const SplineObject* direction : directions)
            placed.push_back(direction->GetTransform()->GetPosition() == direction->GetPosition());
        return placed;
    }

    engine::Spline* line = nullptr;
    GameObject* level = nullptr;
    ModalBehaviourManager* manager = nullptr;
    // Plain pointers that own nothing; they dangle once the level is destroyed, so the list has to
    // be refilled then.
    std::vector<SplineObject*> directions;
};

TEST_F(SplineObjectEveryFrameTest, ADirectionSwitchedAtRunTimeIsPlacedFromTheNextFrameOnUntilSwitchedOff)
{
    Step();
    EXPECT_EQ(Placed(), (std::vector<bool>{true, true, true})) << "placed once at initialisation";
    Disturb();
    Step();
    EXPECT_EQ(Placed(), (std::vector<bool>{false, false, false})) << "and not again";

    // The driver is not told about the switch through OnAfterDeserialize; the setter alone has to
    // be enough.
    directions[1]->SetUpdatePositionEveryFrame(true);
    EXPECT_TRUE(directions[1]->updatePositionEveryFrame());
    Step();
    // The outer two are still where Disturb left them, so only the middle one came back.
    EXPECT_EQ(Placed(), (std::vector<bool>{false, true, false}));
    Disturb();
    Step();
    EXPECT_EQ(Placed(), (std::vector<bool>{false, true, false})) << "every frame";

    directions[1]->SetUpdatePositionEveryFrame(false);
    Disturb();
    // Two frames, so that a placement arriving one frame late would show as well.
    Step(2);
    EXPECT_EQ(Placed(), (std::vector<bool>{false, false, false})) << "switched off, it stops";
}

TEST_F(SplineObjectEveryFrameTest, AMarkerIsPassedByWhileNotPlacedEveryFrameAndATypeMadeFromOneIsNot)
{
    // A type made from a marker that does more in its update than place itself.
    struct CountingMarker : SplineMarker
    {
        void PlayMode_Update() override
        {
            ++updates;
            // The base update still runs, so this type differs from a plain marker only by the
            // count.
            SplineMarker::PlayMode_Update();
        }
        int updates = 0;
    };
    auto* marker = GameObject::Create("Marker", level->GetTransform())->AddComponent<SplineMarker>();
    auto* counting = GameObject::Create("Counting", level->GetTransform())->AddComponent<CountingMarker>();
    // The casts give both entries one type, which the braced list needs.
    for (SplineMarker* each : {static_cast<SplineMarker*>(marker), static_cast<SplineMarker*>(counting)})
    {
        each->SetSplinePosition(SplinePosition(line, 5.0f));
        manager->playModeBehaviours_serialized.emplace_back(each);
    }
    manager->OnAfterDeserialize();
    EXPECT_TRUE(marker->PlayMode_UpdateIsIdle());
    // Its flag is off too, but being passed by would lose the counting, so a derived type must not
    // inherit the idle answer.
    EXPECT_FALSE(counting->PlayMode_UpdateIsIdle());

    Step(3);
    EXPECT_EQ(counting->updates, 3);
    const auto placed = [marker] { return marker->GetTransform()->GetPosition() == marker->GetPosition(); };
    // The first placement happened in the frames above, so a marker pushed away now returns only
    // if it is placed again.
    marker->GetTransform()->SetPosition(Vector3(0, 5, 0));
    Step();
    EXPECT_FALSE(placed());
    marker->SetUpdatePositionEveryFrame(true);
    EXPECT_FALSE(marker->PlayMode_UpdateIsIdle());
    Step();
    EXPECT_TRUE(placed()) << "switched on at run time, it is placed from the next frame on";
    // 3 + 1 + 1 frames: the count goes on whatever happens to the marker's flag.
    EXPECT_EQ(counting->updates, 5);
}

TEST_F(SplineObjectEveryFrameTest, ALoadedDirectionThatUpdatesEveryFrameIsPlacedEveryFrame)
{
    // The copy is rebuilt through content loading, which needs to know the component types by
    // name.
    engine::TypeRegistry::RegisterComponent<ModalBehaviourManager>("ModalBehaviourManager");
    engine::TypeRegistry::RegisterComponent<EmptyStageTimeDirection>("EmptyStageTimeDirection");
    directions[2]->SetUpdatePositionEveryFrame(true);
    // Through the stored fields: the copy's flag is written by content loading, not the setter.
    GameObject* copy = engine::Instantiate(level);
    ASSERT_NE(copy, nullptr);
    // With the original gone, only the copied driver runs, and it has to work on the copied
    // directions.
    engine::Object::DestroyImmediate(level);
    directions.clear();
    for (auto* direction : copy->GetComponentsInChildren<EmptyStageTimeDirection>())
        directions.push_back(direction);
    // The copies are expected in the order they were created in, so entry 2 is again the one with
    // the flag on.
    ASSERT_EQ(directions.size(), 3u);
    EXPECT_TRUE(directions[2]->updatePositionEveryFrame());

    // The first frame places all three whatever their flag says; only the frame after Disturb
    // tells them apart.
    Step();
    Disturb();
    Step();
    EXPECT_EQ(Placed(), (std::vector<bool>{false, false, true}));
}

TEST_F(SplineObjectEveryFrameTest, OnlyADirectionNotesAPathChangeWhenMovedAndIdlesBetweenPlacements)
{
    // The look-ahead of every controller is kept while the path-change count stands: a direction that
    // moved without noting it would leave the controllers on stale plans.
    auto* prop = GameObject::Create("Prop")->AddComponent<SplineObject>();
    struct Case
    {
        const char* name;
        SplineObject* object;
        bool notes;
    };
    for (const Case& c : {Case{"direction", directions[0], true}, Case{"plain object", prop, false}})
    {
        SCOPED_TRACE(c.name);
        // The count is shared by everything that changes paths, so it is read anew for each case
        // and only the difference is checked.
        const uint64_t before = PathChanges::Count();
        c.object->SetSplinePosition(SplinePosition(line, 8.0f));
        // From offset 2 to 8 the direction adds exactly one; the plain object moves without adding
        // any.
        EXPECT_EQ(PathChanges::Count(), before + (c.notes ? 1u : 0u));
        c.object->SetSplinePosition(SplinePosition(line, 8.0f));
        EXPECT_EQ(PathChanges::Count(), before + (c.notes ? 1u : 0u)) << "an equal position is no move";
        // With the flag off a direction may be passed by, while a plain object is never idle here;
        // with the flag on, neither is.
        EXPECT_EQ(c.object->PlayMode_UpdateIsIdle(), c.notes);
        c.object->SetUpdatePositionEveryFrame(true);
        EXPECT_FALSE(c.object->PlayMode_UpdateIsIdle());
    }
}

}  // namespace
}  // namespace holms
