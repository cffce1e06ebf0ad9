/*
 * Pins down when each lifecycle handler runs and in what order. Recorders write their label and
 * handler name to the shared call list, and each test compares whole sequences, so an extra or
 * missing call fails as well as a misplaced one. Awake and OnEnable run as soon as a component is
 * added to an active object, Start waits for the next start pass, and a requested destruction
 * waits for the flush at the end of the frame. Other tests cover execution order, activation
 * through the hierarchy, batches of new objects and handlers that throw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using coretest::Record;
using coretest::Recorder;
using coretest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class LifecycleTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The call list is shared by all tests in the program, so it must be emptied before a test
        // compares it with an exact sequence.
        TakeCalls();
    }
};

// Adds a recorder "B" to its own object and destroys a victim during its first Update.
class Spawner : public Behaviour
{
public:
    void Update() override
    {
        Record("S.Update");
        // Until a test arms it, the spawner only records. This lets a first frame start every
        // component before the one under test.
        if (!armed)
            return;
        // Disarmed first, so later Updates do not spawn or destroy again.
        armed = false;
        GetGameObject()->AddComponent<Recorder>("B");
        Object::Destroy(victim.Get());
    }

    Ref<Component> victim;
    bool armed = false;
};

// Switches off another behaviour from within the Update walk. It must be added before its target,
// so that the target's turn is still to come when it is disabled.
class Disabler : public Behaviour
{
public:
    void Update() override
    {
        Record("D.Update");
        if (Behaviour* b = target.Get())
            b->SetEnabled(false);
    }

    Ref<Behaviour> target;
};

class Thrower : public Behaviour
{
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class EarlyByDefault : public coretest::UpdateRecorder
{
public:
    // Read through the type by ExecutionOrderOf and applied when the component is added, so no
    // instance has to set it.
    static constexpr int defaultExecutionOrder = -100;
    EarlyByDefault() : UpdateRecorder("early") {}
};

class LateOnly : public Behaviour
{
public:
    void LateUpdate() override {}
};

// Overrides nothing itself, to show that a handler inherited from a class in between still makes
// the type join the phase.
class DerivedFromLateOnly : public LateOnly
{
};

// Looks up its partner of the same load while it wakes.
class Partner : public Behaviour
{
public:
    explicit Partner(std::string partnerLabel) : label(std::move(partnerLabel)) {}
    void Awake() override
    {
        int found = 0;
        // Counts the other partners and leaves itself out, so in a pair that exists completely
        // each one reports 1.
        for (Partner* other : FindComponentsInLoadedScenes<Partner>())
            found += other != this ? 1 : 0;
        Record(label + ".Awake sees " + std::to_string(found));
    }
    void OnEnable() override { Record(label + ".OnEnable"); }
    void Start() override { Record(label + ".Start"); }

    std::string label;
};
}  // namespace

TEST_F(LifecycleTest, OneComponentGoesThroughEveryCallInOrder)
{
    GameObject* object = GameObject::Create("A");
    Recorder* a = object->AddComponent<coretest::FixedRecorder>("A");
    EXPECT_EQ(TakeCalls(), (Calls{"A.Awake", "A.OnEnable"}));

    Step();  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(TakeCalls(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
    Step();  // 2/60 s: the first fixed step (0.02 s) is due
    EXPECT_EQ(TakeCalls(), (Calls{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    // The disabled component hears nothing from the next frame, although 3/60 s makes a second
    // fixed step due. OnDisable has now run, which is why the destruction below records only
    // OnDestroy.
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"A.OnDisable"}));

    Object::Destroy(object);
    EXPECT_TRUE(TakeCalls().empty()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"A.OnDestroy"}));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedStep)
{
    GameObject::Create("A")->AddComponent<coretest::FixedRecorder>("A");
    TakeCalls();
    // 0.05 s holds two steps of 0.02 with 0.01 left over. Start must come before both, even though
    // fixed steps run ahead of Update.
    Step(0.05);  // two fixed steps are due in this frame
    EXPECT_EQ(TakeCalls(), (Calls{"A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameAndDestroyedOneStaysUntilFlush)
{
    GameObject* object = GameObject::Create("Host");
    Spawner* spawner = object->AddComponent<Spawner>();
    Ref<Recorder> victim = object->AddComponent<Recorder>("V");
    spawner->victim = victim.Get();
    // Runs with the spawner unarmed, so that the spawner and the victim have had their Start
    // before the frame being examined.
    Step();  // start everything
    TakeCalls();

    // The count of -1 cannot occur in a real object, so the checks also fail if the render hook
    // never runs.
    int componentsAtRender = -1;
    bool victimAliveAtRender = false;
    const int hook = FrameDriver::render.Add(
        [&]
        {
            componentsAtRender = object->GetComponentCount();
            victimAliveAtRender = static_cast<bool>(victim);
        });
    spawner->armed = true;
    Step();
    FrameDriver::render.Remove(hook);

    // B wakes inside AddComponent, in the middle of S.Update, but gets no Update or LateUpdate
    // because it has not started. V is already marked for destruction and still runs the rest of
    // its frame.
    EXPECT_EQ(TakeCalls(), (Calls{"S.Update", "B.Awake", "B.OnEnable", "V.Update", "V.LateUpdate",
                                  "V.OnDisable", "V.OnDestroy"}));
    EXPECT_EQ(componentsAtRender, 4) << "transform, spawner, victim and the new one until the flush";
    EXPECT_TRUE(victimAliveAtRender);
    EXPECT_FALSE(victim) << "the handle goes stale at the flush";
    // The flush took only the victim away: 4 - 1 leaves the transform, the spawner and B.
    EXPECT_EQ(object->GetComponentCount(), 3);

    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"B.Start", "S.Update", "B.Update", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, HandleGoesStaleExactlyAtTheFlush)
{
    GameObject* object = GameObject::Create("Doomed");
    Recorder* recorder = object->AddComponent<Recorder>("D");
    Ref<GameObject> handle = object;
    Ref<Recorder> componentHandle = recorder;
    Step();

    Object::Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(object->IsDestroyRequested());
    bool aliveInLateFrame = false;
    bool aliveDuringOnDestroy = false;
    // The hook refers to locals of this test, so it is removed right after the single frame that
    // needs it.
    const int hook = FrameDriver::render.Add([&] { aliveInLateFrame = static_cast<bool>(handle); });
    struct Probe : Behaviour
    {
        Ref<GameObject> self;
        bool* alive = nullptr;
        void OnDestroy() override { *alive = static_cast<bool>(self); }
    };
    // An object marked for destruction still accepts components until the flush. The probe wakes
    // on being added, which it must do for its OnDestroy to run.
    Probe* probe = object->AddComponent<Probe>();
    probe->self = object;
    // Must be set before the next Step, because the probe writes through this pointer in
    // OnDestroy.
    probe->alive = &aliveDuringOnDestroy;
    Step();
    FrameDriver::render.Remove(hook);

    EXPECT_TRUE(aliveInLateFrame);
    EXPECT_TRUE(aliveDuringOnDestroy);
    // The same handle was still valid inside OnDestroy, so handles go stale only after the
    // handlers have run.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_TRUE(handle == nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderNumberFirstThenCreationOrder)
{
    struct Case
    {
        const char* label;
        int order;
    };
    // Sorted by number, with ties in creation order, these run as b and e (-5), a and c (0), then
    // d (10). The component on the other object is created last but runs first with -100, so the
    // order spans objects.
    const Case cases[] = {{"a", 0}, {"b", -5}, {"c", 0}, {"d", 10}, {"e", -5}};
    GameObject* object = GameObject::Create("Ordered");
    for (const Case& c : cases)
        object->AddComponent<coretest::UpdateRecorder>(c.label)->SetExecutionOrder(c.order);
    GameObject::Create("Other")->AddComponent<EarlyByDefault>();
    Step();
    EXPECT_EQ(TakeCalls(),
              (Calls{"early.Update", "b.Update", "e.Update", "a.Update", "c.Update", "d.Update"}));

    // A change of order takes effect from the next walk.
    object->GetComponents<coretest::UpdateRecorder>()[3]->SetExecutionOrder(-50);  // "d"
    Step();
    EXPECT_EQ(TakeCalls(),
              (Calls{"early.Update", "d.Update", "b.Update", "e.Update", "a.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ActivationRaisesEnableAndDisableBeneath)
{
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Recorder>("C");
    GameObject* sleeper = GameObject::Create("Z", child->GetTransform());
    // Deactivated before its recorder is added, so that Z has not woken when the parent is
    // switched off and on.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("Z");
    Step();
    TakeCalls();

    parent->SetActive(false);
    // Handlers run within SetActive, parent first. The child's own flag stays true; only its state
    // in the hierarchy changes, which lets it come back with its parent.
    EXPECT_EQ(TakeCalls(), (Calls{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child->GetActiveInHierarchy());
    EXPECT_TRUE(child->GetActiveSelf());
    Step();
    EXPECT_TRUE(TakeCalls().empty());

    parent->SetActive(true);
    // Waking happens once, so there is no second Awake. Z stays silent because its own object is
    // still off.
    EXPECT_EQ(TakeCalls(), (Calls{"P.OnEnable", "C.OnEnable"}));

    // The inactive grandchild was never awake; activating it wakes it.
    sleeper->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"Z.Awake", "Z.OnEnable"}));
    Step();
    // Only Z has a Start pending. P and C had theirs before the deactivation and do not start
    // again.
    EXPECT_EQ(TakeCalls(), (Calls{"Z.Start", "P.Update", "C.Update", "Z.Update", "P.LateUpdate",
                                  "C.LateUpdate", "Z.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables)
{
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* mover = GameObject::Create("M");
    mover->AddComponent<Recorder>("M");
    TakeCalls();
    // The move alone changes whether the object is active in the hierarchy, so OnDisable runs
    // inside SetParent without a frame. Moving back to the root raises OnEnable but not Awake.
    mover->GetTransform()->SetParent(off->GetTransform());
    EXPECT_EQ(TakeCalls(), (Calls{"M.OnDisable"}));
    mover->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), (Calls{"M.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation)
{
    GameObject* object = GameObject::Create("Later");
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>("L");
    // Frames do not wake a component on an inactive object; Awake and OnEnable come from SetActive
    // itself.
    Step(3);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());

    object->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"L.Awake", "L.OnEnable"}));
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"L.Start", "L.Update", "L.LateUpdate"}));

    // Destroying a component that never woke runs no handler at all.
    GameObject* never = GameObject::Create("Never");
    never->SetActive(false);
    never->AddComponent<Recorder>("N");
    Object::Destroy(never);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"L.Update", "L.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeItsStartStartsWhenEnabledAgain)
{
    Recorder* recorder = GameObject::Create("A")->AddComponent<Recorder>("A");
    recorder->SetEnabled(false);
    Step();
    // Being disabled before the first frame does not use up Start. It stays pending and runs in
    // the first frame after the component is enabled again.
    EXPECT_EQ(TakeCalls(), (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    recorder->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, BehaviourDisabledDuringTheWalkIsSkippedAtOnce)
{
    GameObject* object = GameObject::Create("A");
    Disabler* disabler = object->AddComponent<Disabler>();
    disabler->target = object->AddComponent<Recorder>("T");
    Step();
    // Both starts run before the Update walk, so T.Start is there. D then disables T in the same
    // walk, and neither Update nor LateUpdate reaches it.
    EXPECT_EQ(TakeCalls(), (Calls{"T.Awake", "T.OnEnable", "T.Start", "D.Update", "T.OnDisable"}));
}

TEST_F(LifecycleTest, PhasesAreJoinedOnlyByOverriders)
{
    // These checks run while compiling, so a type that joins a phase by mistake stops the build.
    // The check on a live component at the end shows that the mask is carried over to the
    // instance.
    static_assert(PhaseMaskOf<Behaviour>() == 0);
    static_assert(PhaseMaskOf<Transform>() == 0);
    static_assert(PhaseMaskOf<coretest::UpdateRecorder>() == static_cast<PhaseMask>(Phase::Update));
    static_assert(PhaseMaskOf<Recorder>() == (Phase::Update | Phase::LateUpdate));
    static_assert(PhaseMaskOf<coretest::FixedRecorder>() ==
                  (Phase::Update | Phase::LateUpdate | Phase::FixedUpdate));
    static_assert(PhaseMaskOf<DerivedFromLateOnly>() == static_cast<PhaseMask>(Phase::LateUpdate));
    static_assert(ExecutionOrderOf<EarlyByDefault>() == -100);
    static_assert(ExecutionOrderOf<Recorder>() == 0);

    auto* late = GameObject::Create("A")->AddComponent<DerivedFromLateOnly>();
    EXPECT_EQ(late->GetPhaseMask(), static_cast<PhaseMask>(Phase::LateUpdate));
}

TEST_F(LifecycleTest, BatchWakesEveryObjectAfterAllOfThemExist)
{
    {
        // Holds back waking until the end of the enclosing block. Without it "1" would wake inside
        // AddComponent, before the second object exists, and would see 0 partners.
        CreationBatch batch;
        GameObject* first = GameObject::Create("First");
        first->AddComponent<Partner>("1");
        GameObject* second = GameObject::Create("Second");
        // Created second but given order -1, so it wakes and starts first. The order is set while
        // the object is still dormant and therefore counts for the batch.
        second->AddComponent<Partner>("2")->SetExecutionOrder(-1);
        EXPECT_TRUE(first->IsDormant());
        EXPECT_TRUE(TakeCalls().empty());
    }
    // Each component gets Awake and OnEnable together before the next one wakes; it is not one
    // pass of Awake followed by one of OnEnable.
    EXPECT_EQ(TakeCalls(), (Calls{"2.Awake sees 1", "2.OnEnable", "1.Awake sees 1", "1.OnEnable"}));
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"2.Start", "1.Start"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectDisablesEverythingBeneathBeforeDestroying)
{
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Recorder>("C");
    Ref<GameObject> childHandle = child;
    Step();
    TakeCalls();

    Object::Destroy(parent);
    // The request leaves the hierarchy alone: the child stays attached, and both objects take part
    // in one more frame.
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 1);
    Step();
    // The flush makes two passes, parent first in each: everything is disabled before anything is
    // destroyed. In its OnDestroy, a parent can rely on its children having been disabled.
    EXPECT_EQ(TakeCalls(), (Calls{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                                  "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childHandle);
}

TEST_F(LifecycleTest, DestroyImmediateTearsDownAtOnce)
{
    GameObject* object = GameObject::Create("Now");
    Ref<Recorder> recorder = object->AddComponent<Recorder>("N");
    TakeCalls();
    // No Step follows, because both handlers run inside this call and the handle is stale when it
    // returns. The one component left is the transform.
    Object::DestroyImmediate(recorder.Get());
    EXPECT_EQ(TakeCalls(), (Calls{"N.OnDisable", "N.OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object->GetComponentCount(), 1);
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone)
{
    engine::test::LogCapture log;
    GameObject* object = GameObject::Create("Kept");
    // Refused with a single error. Since removal normally waits for the flush, a frame is run
    // before checking that the transform is still there.
    Object::Destroy(object->GetTransform());
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(object->GetTransform(), nullptr);
}

TEST_F(LifecycleTest, ThrowingHandlerIsLoggedAndTheFrameGoesOn)
{
    engine::test::LogCapture log;
    GameObject* object = GameObject::Create("Faulty");
    object->AddComponent<Thrower>();
    // Added after the thrower and with the same order, so its Update is reached only if the
    // exception is caught for each component and the walk continues.
    object->AddComponent<coretest::UpdateRecorder>("after");
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"after.Update"}));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Update of 'Faulty' threw: boom"));
}
