/*
 * Tests the component that drives a stored list of behaviours through its own start and update
 * calls instead of leaving them to the engine. AddManager fills the stored list and converts it as
 * loading would; the first Step then runs an initialise pass, a link pass and the first update
 * pass, and later Steps only update. The test behaviours write each call to a shared log, which
 * Take hands over and empties. Error messages about missing entries are part of the contract, with
 * their index and how often they appear. A last fixture loads the same list from JSON content.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;
using holms::ModalBehaviourManager;
using Calls = std::vector<std::string>;

namespace
{
// Shared by all the behaviours below and cleared in each fixture's SetUp, since it outlives the
// tests.
Calls calls;

// Returns the log and leaves it empty, so each expectation covers just the frames since the
// previous Take.
Calls Take()
{
    return std::exchange(calls, {});
}

class Driven : public Behaviour, public holms::IPlayModeBehaviour
{
public:
    void PlayMode_Initialise() override { calls.push_back(GetName() + ".Initialise"); }
    void PlayMode_Link() override { calls.push_back(GetName() + ".Link"); }
    void PlayMode_Update() override { calls.push_back(GetName() + ".Update"); }
    // Its own engine call, to show where the driver runs relative to it.
    void Update() override { calls.push_back(GetName() + ".EngineUpdate"); }
};

// Lacks the play mode interface, so the driver has to treat a list entry pointing at it as
// missing.
class NotDriven : public Behaviour
{
};

// A behaviour whose update does something only while it is switched on, and says so. It counts every
// call, so a test can see which entries the driver passes by.
class Switched : public Behaviour, public holms::IPlayModeBehaviour
{
public:
    // The two start calls stay silent, so entries of this type leave no Initialise or Link lines
    // in the expected logs.
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    void PlayMode_Update() override
    {
        // Counted before the test of the switch, so that a needless call to an idle entry is
        // noticed even though it logs nothing.
        ++visits;
        if (on)
            calls.push_back(GetName() + ".Update");
        // Lets one entry wake another while the driver is in the middle of its update pass.
        if (switchOnUpdate)
            switchOnUpdate->Switch(true);
    }
    bool PlayMode_UpdateIsIdle() const override { return !on; }

    void Switch(bool value)
    {
        // The value must change before the notification, so that the driver finds the new answer
        // when it asks whether the entry is idle.
        on = value;
        PlayModeUpdateChanged();
    }

    bool on = false;
    int visits = 0;
    // Switched on by this one's update.
    Switched* switchOnUpdate = nullptr;
};

class ModalBehaviourManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        calls.clear();
        // The scene's name appears in the expected messages, as in "ModalBehaviourManager(Level)".
        level = SceneManager::CreateScene("Level");
    }

    Driven* AddDriven(const char* name) { return GameObject::Create(name, level)->AddComponent<Driven>(); }
    Switched* AddSwitched(const char* name)
    {
        return GameObject::Create(name, level)->AddComponent<Switched>();
    }

    // Entries may be null or lack the interface; they are stored as given. Call this before the
    // first Step, because the start passes run in that frame.
    ModalBehaviourManager* AddManager(std::vector<Component*> entries)
    {
        auto* manager = GameObject::Create("Driver", level)->AddComponent<ModalBehaviourManager>();
        for (Component* entry : entries)
            manager->playModeBehaviours_serialized.emplace_back(entry);
        // Converts the stored components into the list the driver works with. Without it the
        // entries pushed above would not reach that list.
        manager->OnAfterDeserialize();
        return manager;
    }

    Scene level;
};
}  // namespace

TEST_F(ModalBehaviourManagerTest, InitialisesAllThenLinksAllThenUpdatesInListOrder)
{
    Driven* a = AddDriven("A");
    Driven* b = AddDriven("B");
    Driven* c = AddDriven("C");
    a->SetEnabled(false);
    // The list order C, A, B differs on purpose from the creation order A, B, C. In the expected
    // log the engine updates B and C in creation order, while the driver follows its list and
    // comes after them. A has no EngineUpdate line because it is disabled.
    AddManager({c, a, b});
    Step();
    EXPECT_EQ(Take(), (Calls{"C.Initialise", "A.Initialise", "B.Initialise", "C.Link", "A.Link", "B.Link",
                             "B.EngineUpdate", "C.EngineUpdate", "C.Update", "A.Update", "B.Update"}))
        << "a disabled entry is still driven";
    Step();
    EXPECT_EQ(Take(), (Calls{"B.EngineUpdate", "C.EngineUpdate", "C.Update", "A.Update", "B.Update"}));
}

TEST_F(ModalBehaviourManagerTest, MissingEntriesAreLoggedPerStartPassWithTheirIndexAndSkipped)
{
    Driven* a = AddDriven("A");
    Driven* b = AddDriven("B");
    NotDriven* plain = GameObject::Create("Plain", level)->AddComponent<NotDriven>();
    Driven* c = AddDriven("C");
    // Disabling them keeps the engine's own Update calls out of the log; the driver still calls
    // them.
    for (Driven* d : {a, b, c})
        d->SetEnabled(false);
    // Index 2 lacks the interface and index 3 is null from the beginning. Index 1 becomes missing
    // on the next line, after the list was built but before the first frame.
    AddManager({a, b, plain, nullptr, c});
    Object::DestroyImmediate(b->GetGameObject());

    LogCapture log;
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Initialise", "C.Initialise", "A.Link", "C.Link", "A.Update", "C.Update"}));
    // Three missing entries in two start passes make six errors. The update pass of the same frame
    // adds none, since these gaps have been reported already.
    const Calls expected{
        "ModalBehaviourManager(Level).PlayMode_Initialise(): Behaviour missing at index 1",
        "ModalBehaviourManager(Level).PlayMode_Initialise(): Behaviour missing at index 2",
        "ModalBehaviourManager(Level).PlayMode_Initialise(): Behaviour missing at index 3",
        "ModalBehaviourManager(Level).PlayMode_Link(): Behaviour missing at index 1",
        "ModalBehaviourManager(Level).PlayMode_Link(): Behaviour missing at index 2",
        "ModalBehaviourManager(Level).PlayMode_Link(): Behaviour missing at index 3",
    };
    Calls logged;
    for (const auto& entry : log.Entries())
    {
        EXPECT_EQ(entry.level, LogLevel::Error);
        logged.push_back(entry.text);
    }
    EXPECT_EQ(logged, expected);

    log.Clear();
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "C.Update"}));
    EXPECT_EQ(log.Count(), 0) << "entries missing since the start are not reported again";
}

// Regression: an entry destroyed after the start passes was called through a dead reference.
TEST_F(ModalBehaviourManagerTest, EntryDestroyedAfterStartIsSkippedAndLoggedOnce)
{
    Driven* a = AddDriven("A");
    Driven* b = AddDriven("B");
    for (Driven* d : {a, b})
        d->SetEnabled(false);
    AddManager({a, b});
    Step();
    Take();

    // The object lives until the end of the frame, so the Step that follows still updates both
    // entries.
    Object::Destroy(a->GetGameObject());
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "B.Update"})) << "present until the end of the frame";

    LogCapture log;
    // The gap at index 0 is met in three frames but logged once, and B keeps its turn in each of
    // them.
    Step(3);
    EXPECT_EQ(Take(), (Calls{"B.Update", "B.Update", "B.Update"}));
    EXPECT_EQ(log.Count(), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ModalBehaviourManager(Level).PlayMode_Update(): Behaviour missing at index 0"))
        << log.Describe();
}

TEST_F(ModalBehaviourManagerTest, IdleEntriesArePassedByUntilTheySayOtherwise)
{
    Driven* a = AddDriven("A");
    Switched* idle = AddSwitched("Idle");
    Switched* late = AddSwitched("Late");
    Driven* b = AddDriven("B");
    for (Behaviour* behaviour : std::vector<Behaviour*>{a, idle, late, b})
        behaviour->SetEnabled(false);
    // Idle and Late sit between A and B, so the log also shows whether a woken entry gets its own
    // place or is put at the end.
    AddManager({a, idle, late, b});
    Step(2);
    EXPECT_EQ(Take(), (Calls{"A.Initialise", "B.Initialise", "A.Link", "B.Link", "A.Update", "B.Update",
                             "A.Update", "B.Update"}));
    EXPECT_EQ(idle->visits + late->visits, 0) << "nothing to do, so not called";

    // Switched on between frames: updated from the next frame on, in its place in the list.
    late->Switch(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "Late.Update", "B.Update"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "Late.Update", "B.Update"}));

    // Switched on by an earlier entry's update: updated in that same frame, as if it were never passed.
    late->Switch(false);
    // Idle comes before Late in the list. Its update wakes Late while the pass is under way, and
    // the driver must still pick Late up further along in the same frame.
    idle->Switch(true);
    idle->switchOnUpdate = late;
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "Idle.Update", "Late.Update", "B.Update"}));

    // Switched off: no longer called.
    idle->switchOnUpdate = nullptr;
    idle->Switch(false);
    late->Switch(false);
    Step();
    // Read after one frame has passed since the switch-off, and three more frames must not raise
    // it. The log checked next spans all four frames, hence eight entries.
    const int visits = idle->visits + late->visits;
    Step(3);
    EXPECT_EQ(Take(), (Calls{"A.Update", "B.Update", "A.Update", "B.Update", "A.Update", "B.Update",
                             "A.Update", "B.Update"}));
    EXPECT_EQ(idle->visits + late->visits, visits);
}

TEST_F(ModalBehaviourManagerTest, AnIdleEntryDestroyedLaterIsLoggedOnceAtItsIndex)
{
    Driven* a = AddDriven("A");
    Switched* idle = AddSwitched("Idle");
    a->SetEnabled(false);
    AddManager({a, idle});
    Step();
    Take();

    LogCapture log;
    // An idle entry gets no update calls, yet the driver must still notice that it has gone, and
    // report it once over these three frames.
    Object::Destroy(idle->GetGameObject());
    Step(3);
    EXPECT_EQ(Take(), (Calls{"A.Update", "A.Update", "A.Update"}));
    EXPECT_EQ(log.Count(), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ModalBehaviourManager(Level).PlayMode_Update(): Behaviour missing at index 1"))
        << log.Describe();
}

TEST_F(ModalBehaviourManagerTest, DisabledManagerStopsDrivingAndStartsOnlyOnce)
{
    Driven* a = AddDriven("A");
    a->SetEnabled(false);
    ModalBehaviourManager* manager = AddManager({a});
    Step();
    Take();
    manager->SetEnabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
    // Enabling again resumes the updates only. A second start would put A.Initialise and A.Link in
    // front of A.Update.
    manager->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"A.Update"}));
}

TEST_F(ModalBehaviourManagerTest, NothingRunsOutsidePlay)
{
    Application::SetIsPlaying(false);
    Driven* a = AddDriven("A");
    a->SetEnabled(false);
    AddManager({a});
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ModalBehaviourManagerTest, ListIsBuiltFromTheStoredListAfterLoad)
{
    Driven* a = AddDriven("A");
    NotDriven* plain = GameObject::Create("Plain", level)->AddComponent<NotDriven>();
    ModalBehaviourManager* manager = AddManager({a, plain, nullptr});
    // Entries that cannot be driven keep an empty place in the list, so the indices in the error
    // messages match those of the stored list.
    ASSERT_EQ(manager->playModeBehaviours.size(), 3u);
    EXPECT_EQ(manager->playModeBehaviours[0].Get(), a);
    EXPECT_FALSE(manager->playModeBehaviours[1]);
    EXPECT_FALSE(manager->playModeBehaviours[2]);
    // The value when nothing was stored; the content test below overrides it with 0.5.
    EXPECT_FLOAT_EQ(manager->logIfFrameTakesLongerThanSeconds, 1.0f);
}

namespace
{
class ModalBehaviourManagerContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        calls.clear();
        // The JSON names components by type, so the types have to be registered before the
        // blueprint is loaded.
        holms::app::RegisterGameTypes();
        REGISTER_COMPONENT(Driven);
        REGISTER_COMPONENT(NotDriven);
    }
};
}  // namespace

TEST_F(ModalBehaviourManagerContentTest, StoredListBecomesTheDriversListWhenLoaded)
{
    // The numbers in the list are the ids of components further down in the same blueprint: 11 is
    // A, 13 is Plain and 12 is B. With the null at index 1 and Plain at index 2, A and B end up at
    // indices 0 and 3.
    WriteResource("Level.blueprint.json", R"({"root": {
        "name": "Driver",
        "components": [{"type": "ModalBehaviourManager",
                        "fields": {"playModeBehaviours_serialized": [11, null, 13, 12],
                                   "logIfFrameTakesLongerThanSeconds": 0.5}}],
        "children": [
            {"name": "A", "components": [{"type": "Driven", "id": 11, "enabled": false}]},
            {"name": "B", "components": [{"type": "Driven", "id": 12, "enabled": false}]},
            {"name": "Plain", "components": [{"type": "NotDriven", "id": 13}]}
        ]}})");
    LogCapture log;
    auto* manager = Instantiate<ModalBehaviourManager>(Resources::Load<Blueprint>("Level"));
    ASSERT_NE(manager, nullptr) << log.Describe();
    // Loading a list with gaps is silent; the errors come with the start passes in the first
    // frame.
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    ASSERT_EQ(manager->playModeBehaviours.size(), 4u);
    EXPECT_FLOAT_EQ(manager->logIfFrameTakesLongerThanSeconds, 0.5f);

    Step();
    EXPECT_EQ(Take(), (Calls{"A.Initialise", "B.Initialise", "A.Link", "B.Link", "A.Update", "B.Update"}));
    EXPECT_EQ(log.Count(), 4) << "indices 1 and 2 are missing in both start passes";
}
