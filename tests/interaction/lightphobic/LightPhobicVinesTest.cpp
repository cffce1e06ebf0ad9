/*
 * Exercises vines that recede from light and the things that depend on them: colliders, blockers,
 * gates, branches, locks, particles and constricted objects. The fixture builds a control, gives
 * it volumes, lights and vines, and the tests then step frames and ask the control whether its
 * vines are active. A light has to pass two distance checks, one against the control itself and
 * one against a volume, so most positions here are picked to pass one and fail the other. State
 * flows from the control to its dependants during steps. That is why several checks come two steps
 * after a light is added: the first lets the control see it, the second lets a dependant follow.
 * Strength 0 means a grown vine and 1 a fully receded one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "interaction/beacons/temp_ScaleNearCharacterWithFire.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lightphobic/LightPhobicBlockControl.h"
#include "interaction/lightphobic/LightPhobicBranchToggle.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicInvisibleLight.h"
#include "interaction/lightphobic/LightPhobicSplineLocking.h"
#include "interaction/lightphobic/LightPhobicVineData.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "interaction/triggers/TriggerObject.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/interaction/lantern/LightTestRig.h"

namespace holms
{
namespace
{
// Adds builders for controls and vines to the lantern rig. The builders wire objects through the
// components' own fields, so a test must finish wiring before StartWithFrames unless it means to
// change the scene midway.
class LightPhobicVinesTest : public test::LightTestRig
{
protected:
    /// A control at the origin; its volumes are added by the test.
    template <class T = LightPhobicVisualControl>
    T* MakeControl()
    {
        // The new object is left at the default position, so distances to the control equal
        // distances to the origin unless a test moves it. The template parameter lets the area
        // tests use a derived control with the same helpers.
        return engine::GameObject::Create("Vines")->AddComponent<T>();
    }

    // The volume's reach grows with its scale at 2.5 m per unit: scale 1 reaches 2.5 m, scale 2
    // reaches 5 m and scale 0.2 reaches 0.5 m. The control stores the transform, so the volume is
    // measured where that transform stands.
    static engine::Transform* AddVolume(LightPhobicVisualControl* control, const engine::Vector3& at,
                                        float scale = 1.0f)
    {
        engine::Transform* volume = engine::GameObject::Create("Volume")->GetTransform();
        volume->SetPosition(at);
        volume->SetLocalScale(engine::Vector3(scale, scale, scale));
        control->centerOfVolume.emplace_back(volume);
        return volume;
    }

    // The light is put on this control's own list. A light counts for the control that lists it,
    // not for others that happen to be near it.
    static LightPhobicInvisibleLight* AddLight(LightPhobicVisualControl* control, const engine::Vector3& at)
    {
        engine::GameObject* object = engine::GameObject::Create("Light");
        object->GetTransform()->SetPosition(at);
        auto* light = object->AddComponent<LightPhobicInvisibleLight>();
        control->invisibleLights.emplace_back(light);
        return light;
    }

    /// Places the lantern where it visibly is and keeps it there.
    void PlaceLantern(const engine::Vector3& at)
    {
        // The bone follows its target, so the target has to be cleared or a later step could move
        // the bone off the test position.
        lanternBone->target.Reset();
        lanternBone->GetTransform()->SetPosition(at);
    }

    // A vine needs its own data, a renderer for the eased material values and a collider that
    // characters can walk on. The lerp time sets how fast the vine follows the light state, and 0
    // makes it jump there at once.
    LightPhobicVines* MakeVine(LightPhobicVisualControl* control, float lerpTime)
    {
        auto* data = engine::Resources::CreateInstance<LightPhobicVineData>();
        data->lerpTime = lerpTime;
        // The shader value runs from 0 on a grown vine to 1 on a receded one, so any progress
        // shows up as a value other than 0.
        data->lerpMaterialValues = {LerpMaterialBlockProperty("_Recede", 0.0f, 1.0f)};
        engine::GameObject* object = engine::GameObject::Create("Vine");
        auto* vine = object->AddComponent<LightPhobicVines>();
        vine->useCustomLineData.Reset(data);
        vine->vineRenderer.Reset(object->AddComponent<engine::MeshRenderer>());
        vine->walkableGeomCollider.Reset(object->AddComponent<engine::BoxCollider>());
        // Registering the vine with the control ties it to that control's light state.
        control->vines.emplace_back(vine);
        return vine;
    }
};
}  // namespace

TEST_F(LightPhobicVinesTest, OnlyTheNearestLightsWithinFiveMetresOfTheControlCountForItsVolumes)
{
    MakeLantern(odileHolder);
    StartWithFrames();
    // Lit once for the whole table; from here on the cases differ in position alone.
    lantern->LightNoEase(nullptr);
    struct Case
    {
        const char* what;
        engine::Vector3 volume;
        float volumeScale;
        engine::Vector3 lantern;
        bool vinesActive;
    };
    // The first two cases straddle the 5 m limit around the control, which excludes exactly 5 m.
    // In the third the lantern is 4.9 m from the control but about 6.3 m from the volume, past its
    // 2.5 m. In the last two the scaled volume reaches 5 m: the lantern is 4.9 m from its centre
    // in one and about 5.3 m in the other, although both times it is well within 5 m of the
    // control.
    const Case cases[] = {
        {"a lit lantern 5 m away, inside a volume, is ignored",
         {5.0f, 0.0f, 0.0f},
         1.0f,
         {5.0f, 0.0f, 0.0f},
         true},
        {"4.9 m away and inside the volume it counts", {5.0f, 0.0f, 0.0f}, 1.0f, {4.9f, 0.0f, 0.0f}, false},
        {"outside every volume it does not", {0.0f, 0.0f, 4.0f}, 1.0f, {4.9f, 0.0f, 0.0f}, true},
        {"a volume of scale 2 reaches 5 m", {0.0f, 0.0f, -3.0f}, 2.0f, {0.0f, 0.0f, 1.9f}, false},
        {"and no farther", {0.0f, 0.0f, -3.0f}, 2.0f, {0.0f, 2.0f, 1.9f}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        LightPhobicVisualControl* control = MakeControl();
        AddVolume(control, test.volume, test.volumeScale);
        PlaceLantern(test.lantern);
        Step(1, kFrame);
        // Placed again so the second step starts from the exact position, whatever the first step
        // did to the bone.
        PlaceLantern(test.lantern);
        Step(1, kFrame);
        EXPECT_EQ(control->VinesAreActive(), test.vinesActive);
        // Each case builds its own control, so the old one is removed before the next begins.
        engine::Object::Destroy(control->GetGameObject());
    }
}

TEST_F(LightPhobicVinesTest, WithThreeLightsNearOnlyTheTwoNearestCountAndClosedOrEmptyFlowersAreNoLight)
{
    LightPhobicVisualControl* control = MakeControl();
    // Scale 0.2 gives a reach of 0.5 m. The lights at 1 m and 1.5 m are 2 m and 1.5 m from the
    // volume's centre and miss it, while the one at 3 m sits right on the centre.
    AddVolume(control, {3.0f, 0.0f, 0.0f}, 0.2f);
    LightPhobicInvisibleLight* nearest = AddLight(control, {1.0f, 0.0f, 0.0f});
    AddLight(control, {1.5f, 0.0f, 0.0f});
    AddLight(control, {3.0f, 0.0f, 0.0f});
    StartWithFrames();
    // The light inside the volume is the third nearest to the control and drops out, so the vines
    // stay active.
    EXPECT_TRUE(control->VinesAreActive());
    EXPECT_EQ(control->nearestLights.nearbyPositions.size(), 2u);

    // The entry leaves the control's list before its object is destroyed, so the list does not
    // keep a dead light. The lights at 1.5 m and 3 m are now the two nearest, and the second of
    // them lies in the volume.
    control->invisibleLights.erase(control->invisibleLights.begin());
    engine::Object::Destroy(nearest->GetGameObject());
    Step(1, kFrame);
    EXPECT_FALSE(control->VinesAreActive());

    control->SetEnabled(false);
    EXPECT_FALSE(control->VinesAreActive()) << "a control that is not enabled is never active";

    // The first control's remaining lights are still in the scene and within 2.5 m of this volume.
    // They do not count here because this control does not list them, which leaves the flower as
    // its one source.
    LightPhobicVisualControl* flowers = MakeControl();
    AddVolume(flowers, {2.0f, 0.0f, 0.0f});
    engine::GameObject* flowerObject = engine::GameObject::Create("Flower");
    flowerObject->GetTransform()->SetPosition(engine::Vector3(2.0f, 0.0f, 0.0f));
    auto* flower = flowerObject->AddComponent<InteractiveFlower>();
    flower->elementalArea.Reset(flowerObject->AddComponent<ElementalContainer>());
    flowers->nearbyFlowers.emplace_back(flower);
    flower->SetIsActivated(false);
    Step(1, kFrame);
    // Makes sure a glob is present, so that the next check can put the result down to the flower
    // being closed.
    ASSERT_TRUE(flower->HasElementals());
    EXPECT_TRUE(flowers->VinesAreActive()) << "a closed flower with a glob";
    flower->SetIsActivated(true);
    Step(1, kFrame);
    EXPECT_FALSE(flowers->VinesAreActive()) << "an open flower holding a glob";
    // The flower stays open and just its contents go, which shows that both conditions are needed.
    flower->elementalArea->KillAll();
    Step(1, kFrame);
    EXPECT_TRUE(flowers->VinesAreActive()) << "an open flower without a glob";
}

TEST_F(LightPhobicVinesTest, ConstrictedObjectsAreUnusableUntilTheLitLanternComesNear)
{
    LightPhobicVisualControl* control = MakeControl();
    // At 10 m along, the control is out of reach of the lantern at its starting place, and the
    // volume moves with it so both distance checks change together.
    control->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    AddVolume(control, {10.0f, 0.0f, 0.0f});
    test::TestInteractiveObject* lever = MakeObject("Lever");
    lever->constrictingVines.Reset(control);
    MakeLantern(odileHolder);
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    EXPECT_FALSE(lever->IsInteractable(odile.controller)) << "the lantern is 8 m away";

    // The jump carries the holder and her lantern to within 5 m of the control and 2.5 m of the
    // volume, so the vines let go of the lever.
    JumpTo(TimeAt(9.0f));
    Step(1, kFrame);
    EXPECT_TRUE(lever->IsInteractable(odile.controller));
    // The lantern stays where it is; just its flame changes, so distance cannot explain the new
    // result.
    lantern->Extinguish();
    Step(1, kFrame);
    EXPECT_FALSE(lever->IsInteractable(odile.controller)) << "the vines grow back once the light is gone";
}

TEST_F(LightPhobicVinesTest, AVineEasesItsLookAndLetsCharactersThroughOnceMostlyReceded)
{
    LightPhobicVisualControl* control = MakeControl();
    AddVolume(control, {0.0f, 0.0f, 0.0f});
    // With 0.2 s of lerp time, a frame of 1/60 s covers (1/60) / 0.2 = 1/12 of the way that is
    // left. The second vine shares the control but has no lerp time, so it shows the target the
    // first is easing towards.
    LightPhobicVines* vine = MakeVine(control, 0.2f);
    LightPhobicVines* jumps = MakeVine(control, 0.0f);
    StartWithFrames();
    EXPECT_FLOAT_EQ(vine->visibleStrength, 0.0f);
    EXPECT_TRUE(vine->walkableGeomCollider->enabled);

    AddLight(control, {0.5f, 0.0f, 0.0f});
    Step(1, 1.0 / 60.0);  // the control sees the light; the vine may still read the old state
    Step(1, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(jumps->visibleStrength, 1.0f) << "no lerp time: a jump";
    // The vine may have eased for one or two frames by now, so its strength is taken as the
    // starting point instead of being compared with a fixed number. Starting from 1/12, for
    // example, the next frame gives 1 - (11/12)² ≈ 0.16.
    const float afterOne = vine->visibleStrength;
    EXPECT_GT(afterOne, 0.0f);
    Step(1, 1.0 / 60.0);
    // Each frame of 1/60 s covers 1/12 of the remaining way.
    EXPECT_NEAR(1.0f - vine->visibleStrength, (1.0f - afterOne) * 11.0f / 12.0f, 1e-5f);
    EXPECT_NE(vine->properties.GetFloat(engine::Shader::PropertyToID("_Recede")), 0.0f);

    // Easing by a share of the rest slows down as it nears 1. At 1/60 s a frame, 11/12 to the
    // power n first falls below 0.2 at n = 19.
    ASSERT_TRUE(StepUntil([vine] { return vine->visibleStrength >= 0.8f; }, 40));
    // One more step lets the vine act on the strength it has reached before the collider is
    // checked.
    Step(1, kFrame);
    EXPECT_FALSE(vine->walkableGeomCollider->enabled);
}

TEST_F(LightPhobicVinesTest, AnAreaBlocksByItsDefaultAndItsBranchesFollow)
{
    auto* area = MakeControl<LightPhobicControlArea>();
    AddVolume(area, {0.0f, 0.0f, 0.0f});
    StageTimeBlocker* blocker = AddMarker<StageTimeBlocker>("VineBlock", path, 30.0f);
    area->blockers.emplace_back(blocker);
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<SimpleActivatedSceneObject>();
    auto* door = engine::GameObject::Create("Door")->AddComponent<SimpleActivatedSceneObject>();
    // The two lists move in opposite directions: blocking switches the gate on and the door off.
    area->activateWhenBlocked = {ActivatedSceneObject(gate)};
    area->deactivateWhenBlocked = {ActivatedSceneObject(door)};
    area->blocksByDefault = true;
    auto* squish = engine::GameObject::Create("Squish")->AddComponent<TriggerObject>();
    // The squish time travels from the trigger object through the gated volume and should come out
    // as that volume's block offset.
    squish->blockerSquishTime = 0.35f;
    auto* pond = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
    pond->triggerObject.Reset(squish);
    SplineParamRange stretch(path, 0.0f, 0.0f);
    stretch.SetOffsetRange(FloatRange{20.0f, 24.0f});
    pond->SetVolume({stretch});
    area->blockArea.Reset(pond);
    auto* followerPond = engine::GameObject::Create("FollowerPond")->AddComponent<SceneGatedVolume>();
    followerPond->SetVolume({stretch});
    auto* toggle = engine::GameObject::Create("Branch")->AddComponent<LightPhobicBranchToggle>();
    auto* branch = engine::GameObject::Create("BranchTarget")->AddComponent<SimpleActivatedSceneObject>();
    toggle->control.Reset(area);
    toggle->sceneObjectToToggle = ActivatedSceneObject(branch);
    // The branch is off while the vines are active and comes on when they recede, so it moves
    // opposite to this area's blocking.
    toggle->onByDefault = false;
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<LightPhobicBlockControl>();
    auto* followerGate =
        engine::GameObject::Create("FollowerGate")->AddComponent<SimpleActivatedSceneObject>();
    // The follower is given no volumes or lights of its own and takes the state of the vines from
    // the area. It keeps its default blocking rule, so the two block at opposite times.
    follower->visualController.Reset(area);
    follower->activateWhenBlocked = {ActivatedSceneObject(followerGate)};
    follower->blockArea.Reset(followerPond);
    StartWithFrames();
    Step(1, kFrame);

    // No light: the vines are active, so an area that blocks by default blocks.
    EXPECT_TRUE(blocker->isActivated());
    EXPECT_TRUE(gate->isActivated());
    EXPECT_FALSE(door->isActivated());
    EXPECT_FALSE(branch->isActivated());
    EXPECT_FALSE(followerGate->isActivated()) << "the follower blocks only while the vines recede";
    EXPECT_TRUE(follower->VinesAreActive());
    EXPECT_TRUE(pond->IsBlocking());
    EXPECT_TRUE(pond->AreGatesBlocking());
    EXPECT_FLOAT_EQ(pond->blockOffset, 0.35f) << "a default-blocking area offsets its gates by the squish";
    EXPECT_FALSE(followerPond->IsBlocking());

    // One metre from the control and from its volume, this light passes both distance checks. Two
    // steps then give the area's followers time to react, and every state checked above flips.
    AddLight(area, {1.0f, 0.0f, 0.0f});
    Step(2, kFrame);
    EXPECT_FALSE(blocker->isActivated());
    EXPECT_FALSE(gate->isActivated());
    EXPECT_TRUE(door->isActivated());
    EXPECT_TRUE(branch->isActivated());
    EXPECT_TRUE(followerGate->isActivated());
    EXPECT_FALSE(pond->IsBlocking());
    EXPECT_FALSE(pond->AreGatesBlocking());
    EXPECT_TRUE(followerPond->IsBlocking());
    EXPECT_TRUE(followerPond->AreGatesBlocking());
}

TEST_F(LightPhobicVinesTest, AnAreaThatBlocksOnlyNearLightLeavesItsGatesOffsetAlone)
{
    auto* area = MakeControl<LightPhobicControlArea>();
    AddVolume(area, {0.0f, 0.0f, 0.0f});
    auto* squish = engine::GameObject::Create("Squish")->AddComponent<TriggerObject>();
    auto* pond = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
    pond->triggerObject.Reset(squish);
    // Set in advance to a value the test can recognise. The trigger object is attached here too,
    // so the offset survives because of the blocking rule and not for want of a source.
    pond->blockOffset = 0.5f;
    area->blockArea.Reset(pond);
    StartWithFrames();
    Step(1, kFrame);
    EXPECT_FALSE(pond->IsBlocking());
    // Blocking starts with the light here, the reverse of an area that blocks by default.
    AddLight(area, {1.0f, 0.0f, 0.0f});
    Step(2, kFrame);
    EXPECT_TRUE(pond->IsBlocking());
    EXPECT_FLOAT_EQ(pond->blockOffset, 0.5f);
}

TEST_F(LightPhobicVinesTest, ALockedVineKeepsItsLightStateAndSolidifies)
{
    LightPhobicVisualControl* control = MakeControl();
    AddVolume(control, {0.0f, 0.0f, 0.0f});
    LightPhobicVines* vine = MakeVine(control, 0.0f);
    auto* locking = engine::GameObject::Create("Locking")->AddComponent<LightPhobicSplineLocking>();
    locking->vinesToLock.emplace_back(vine);
    locking->watchControllers.emplace_back(odile.controller);
    // The watched character starts 2 m along the path, where this marker lies, so the lock holds
    // from the first frames on.
    locking->splineAreas.emplace_back(AddMarker<SplineMarker>("LockArea", path, 2.0f));
    StartWithFrames();
    Step(1, kFrame);
    ASSERT_TRUE(locking->IsLocked());
    EXPECT_TRUE(vine->isLocked);
    // With no gated volume involved, the lock can come from the spline area alone.
    EXPECT_EQ(locking->blockArea.Get(), nullptr);
    EXPECT_GT(vine->visibleSolidification, 0.0f);

    // Half a metre from the volume's centre, this light would turn an unlocked vine at once, since
    // its lerp time is 0.
    AddLight(control, {0.5f, 0.0f, 0.0f});
    Step(2, kFrame);
    EXPECT_FALSE(vine->isNearLight) << "locked: the light state stays";
    // Leaving the marker's stretch releases the lock, and the vine then catches up with the light
    // that has been there all along.
    JumpTo(TimeAt(20.0f));
    Step(2, kFrame);
    EXPECT_FALSE(locking->IsLocked());
    EXPECT_TRUE(vine->isNearLight);
}

TEST_F(LightPhobicVinesTest, AVineIsAlsoLockedWhileAWatchedCharacterStandsInTheVolumeAboveIt)
{
    LightPhobicVisualControl* control = MakeControl();
    AddVolume(control, {0.0f, 0.0f, 0.0f});
    LightPhobicVines* vine = MakeVine(control, 0.0f);
    auto* pond = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
    SplineParamRange stretch(path, 0.0f, 0.0f);
    // The range of 1 m to 4 m contains the character's start at 2 m but not the 20 m she jumps to
    // later.
    stretch.SetOffsetRange(FloatRange{1.0f, 4.0f});
    pond->volume = SplineVolume({stretch});
    engine::GameObject* child = engine::GameObject::Create("Locking");
    // The parent must be set before the component is added, because the component looks for its
    // volume above it as soon as it is created.
    child->GetTransform()->SetParent(pond->GetTransform(), false);
    auto* locking = child->AddComponent<LightPhobicSplineLocking>();
    EXPECT_EQ(locking->blockArea.Get(), pond) << "the parent's volume by default";
    locking->vinesToLock.emplace_back(vine);
    locking->watchControllers.emplace_back(odile.controller);
    StartWithFrames();
    Step(1, kFrame);
    EXPECT_TRUE(locking->IsLocked());
    EXPECT_TRUE(vine->isLocked);
    JumpTo(TimeAt(20.0f));
    Step(1, kFrame);
    EXPECT_FALSE(locking->IsLocked());
    EXPECT_FALSE(vine->isLocked);
}

TEST_F(LightPhobicVinesTest, APropShrinksNearTheLastLitLightWithinItsOuterRadius)
{
    engine::GameObject* object = engine::GameObject::Create("Shy");
    // Kept inactive until its hidden scale is set, so the component wakes up with the value the
    // test wants.
    object->SetActive(false);
    auto* shy = object->AddComponent<temp_ScaleNearCharacterWithFire>();
    shy->hidden = 0.2f;
    object->SetActive(true);
    // Scaled after activation yet still reported as the default scale below, so the default is
    // read once the frames start and not on waking.
    object->GetTransform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    MakeLantern(odileHolder);
    StartWithFrames();
    EXPECT_FLOAT_EQ(shy->defaultScale, 2.0f);
    // Close up the prop has its hidden scale, and at 5 m its full one. At 2.75 m the result, 1.1,
    // lies midway between 0.2 and 2.0.
    EXPECT_FLOAT_EQ(shy->GetScaleForDistance(0.4f), 0.2f);
    EXPECT_FLOAT_EQ(shy->GetScaleForDistance(2.75f), 1.1f);
    EXPECT_FLOAT_EQ(shy->GetScaleForDistance(5.0f), 2.0f);
    lantern->LightNoEase(nullptr);
    // The offsets 3 and 4 make exactly 5 m, which tests the edge of the radius. No step is needed
    // between moving the lantern and asking, as the query reads its current position. When no
    // light qualifies, the answer is a huge distance that no real one could match.
    PlaceLantern({3.0f, 4.0f, 0.0f});
    EXPECT_GT(shy->GetNearestDistanceCharacterWithFire(), 1e30f) << "5 m is not within the outer radius";
    PlaceLantern({3.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(shy->GetNearestDistanceCharacterWithFire(), 3.0f);
}

}  // namespace holms

namespace holms
{
TEST_F(LightPhobicVinesTest, AVinesParticlesAreColouredByTheirDistanceToTheLightsAndTheirHeight)
{
    LightPhobicVisualControl* control = MakeControl();
    // The light is near the control but 10 m from the volume, so it takes part in the colouring
    // while the vine stays grown at strength 0.
    AddVolume(control, {0.0f, 0.0f, 10.0f});
    AddLight(control, {0.0f, 0.0f, 0.0f});
    LightPhobicVines* vine = MakeVine(control, 0.0f);
    LightPhobicVineData* data = vine->useCustomLineData.Get();
    // Black to white makes each colour component equal to the gradient position, so the data can
    // be read back as a number.
    data->particleDistanceGradient.SetKeys(
        {{engine::Color(0.0f, 0.0f, 0.0f), 0.0f}, {engine::Color(1.0f, 1.0f, 1.0f), 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}});
    data->particleColourChannel = ParticleColourChannel::CUSTOM_CHANNEL_1;
    auto* particles = engine::GameObject::Create("Spores")->AddComponent<engine::ParticleSystem>();
    // Paused so that the particles keep the positions they are given while the frames run.
    particles->Pause();
    vine->particleSystem.Reset(particles);
    engine::Particle nearer;
    nearer.position = engine::Vector3(std::sqrt(5.0f), -2.0f, 0.0f);  // 3 m from the light
    // Far longer than the test runs, so both particles are still there to be counted.
    nearer.remainingLifetime = 100.0f;
    engine::Particle farther = nearer;
    farther.position = engine::Vector3(4.5f, 0.0f, 0.0f);
    const engine::Particle both[] = {nearer, farther};
    particles->SetParticles(both);
    StartWithFrames();
    Step(1, kFrame);

    // Grown (strength 0), the gradient starts at the control's radius of 2.5 m and runs over 1 m.
    ASSERT_EQ(particles->GetParticleCount(), 2);
    const engine::Vector4 first = particles->GetParticles()[0].customData1;
    const engine::Vector4 second = particles->GetParticles()[1].customData1;
    // At 3 m the gradient position is (3 - 2.5) / 1 = 0.5.
    EXPECT_NEAR(first.x, 0.5f, 1e-4f);
    EXPECT_NEAR(first.y, 0.5f, 1e-4f) << "green is the height: 2 m down in a range of -1 to 1";
    // At 4.5 m the position would be 2, past the end of the gradient, so it is held at 1. At the
    // height of the origin the green part is 0.
    EXPECT_NEAR(second.x, 1.0f, 1e-4f);
    EXPECT_NEAR(second.y, 0.0f, 1e-4f);
}

}  // namespace holms
