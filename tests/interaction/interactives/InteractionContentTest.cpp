/*
 * Writes two scene files into a content folder, loads them through the scene loader and checks
 * that components come up with the values, enum names and links given in the JSON. The fixture
 * registers the game types and writes both files before every one of its tests; a test then loads
 * a scene by name and looks up its objects by name. Links are written as numeric ids, which count
 * within one scene. The highlight curve test stands apart: it needs no file and checks a computed
 * curve against worked numbers.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "flow/controls/InteractionZoneTutorial.h"
#include "flow/levels/PerrinSwapper.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "interaction/interactives/AutoInteractionZone.h"
#include "interaction/interactives/ChimeActivatedObject.h"
#include "interaction/interactives/InteractionTriggerZone.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/InteractiveObjectData.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "interaction/triggers/OnceOffPlatformGate.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace holms;

namespace
{
// A bell held by vines, used from a trigger zone around it and by a crossing on the path.
const char* kBell = R"({"objects": [
  {"name": "Vines", "components": [{"type": "LightPhobicVisualControl", "id": 1}]},
  {"name": "Bell", "components": [{"type": "SimpleInteractiveObject", "id": 2, "fields": {
    "interactionAnimations": [{"character": "Cassor", "animationIdentifier": 300}],
    "constrictingVines": 1,
    "_isActivated": false}}]},
  {"name": "BellZone", "components": [{"type": "InteractionTriggerZone", "fields": {
    "targetObject": 2, "bufferSize": 2.5}}]},
  {"name": "BellCrossing", "components": [{"type": "AutoInteractionZone", "fields": {
    "targetObject": 2, "timeOffset": 0.1, "lerpTime": 0.5}}]}
]})";

// A dark chime that opens a gate, a glitch panel, a gated pond, a once-off gate, a map marker and the TV.
const char* kChimes = R"({"objects": [
  {"name": "Chime", "components": [{"type": "InteractiveChime", "id": 1, "fields": {
    "chimeType": "DARK", "signalDelay": 0.5, "willInteractWith": ["Odile"]}}]},
  {"name": "ChimeZone", "components": [{"type": "InteractionZone", "id": 2, "fields": {"targetObject": 1}},
    {"type": "InteractionZoneTutorial", "fields": {"flags": "OnlyOnceEverForInteractionTarget"}}]},
  {"name": "Gate", "components": [{"type": "SimpleActivatedSceneObject", "id": 3},
    {"type": "ChimeActivatedObject", "fields": {"chime": "BOTH", "activatedObject": {"activatedObject": 3}}}]},
  {"name": "Panel", "components": [{"type": "InteractiveGlitchPanel", "fields": {
    "willInteractWith": ["Odile", "Cassor"], "triggerOnExitGlitchTimeAnimation": 12}}]},
  {"name": "Trigger", "components": [{"type": "TriggerObject", "id": 4, "fields": {"blockerSquishTime": 0.4}}]},
  {"name": "Pond", "components": [{"type": "SceneGatedVolume", "fields": {
    "triggerObject": 4, "isBlocking": true, "blockOffset": 0.25}}]},
  {"name": "Platforms", "components": [{"type": "OnceOffPlatform", "id": 5},
    {"type": "OnceOffPlatformGate", "fields": {"platforms": [5], "forceHistroy": false}}]},
  {"name": "Marker", "components": [{"type": "SelectableInteractiveObject", "fields": {
    "targetObject": 1, "navigation": {"mode": "None"}}}, {"type": "SelectableInteractiveZone"}]},
  {"name": "TV", "components": [{"type": "PerrinSwapper", "fields": {"activateInAct": "Act3",
    "perrin": {"interactionZone": 2}}}, {"type": "ConsoleTV"}, {"type": "PlaygroundAnimatorToggle"},
    {"type": "CollisionReporter"}, {"type": "Rigidbody", "fields": {"mass": 3}}, {"type": "TestRigidBodiesInEditor"},
    {"type": "InteractiveObjectAnimation"}, {"type": "SweetSpotParticles"}, {"type": "InteractionDistortEffect"},
    {"type": "SceneTriggerVolume"}, {"type": "SplineVolumeInteractionZone"},
    {"type": "TriggerAnimatorIfSceneObjectIsOn"}, {"type": "RealtimeVolumeTriggerTest"}]}
]})";

class InteractionContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        // Has to run first: `folder` comes from the base fixture, and the paths below are built
        // from it.
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete when a test loads it.
        std::ofstream(folder / "scenes" / "Bell.scene.json") << kBell;
        std::ofstream(folder / "scenes" / "Chimes.scene.json") << kChimes;
    }

    // The name must belong to an object of the loaded scene, because the lookup's result is
    // dereferenced without a check.
    template <class T>
    static T* Find(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};
}  // namespace

TEST_F(InteractionContentTest, ObjectsAndZonesMadeInASceneFileKeepTheirLinksAndSettings)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Bell"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    auto* bell = Find<SimpleInteractiveObject>("Bell");
    ASSERT_EQ(bell->interactionAnimations.size(), 1u);
    EXPECT_EQ(bell->interactionAnimations[0].character, CharacterIdentifier::Cassor);
    EXPECT_EQ(bell->interactionAnimations[0].animationIdentifier, 300);
    // The file gives the vines as id 1, the component on the object `Vines`, and the link must
    // resolve to that same instance.
    EXPECT_EQ(bell->constrictingVines.Get(), Find<LightPhobicVisualControl>("Vines"));
    EXPECT_FALSE(bell->isActivated());

    auto* zone = Find<InteractionTriggerZone>("BellZone");
    EXPECT_EQ(zone->targetObject.Get(), bell);
    EXPECT_FLOAT_EQ(zone->bufferSize, 2.5f);
    auto* crossing = Find<AutoInteractionZone>("BellCrossing");
    EXPECT_EQ(crossing->targetObject.Get(), bell);
    EXPECT_FLOAT_EQ(crossing->timeOffset, 0.1f);
    EXPECT_FLOAT_EQ(crossing->lerpTime, 0.5f);
}

TEST(InteractiveObjectData, TheHighlightCurveRisesHoldsAndFallsOverARangeSetByTheSize)
{
    InteractiveObjectData data;
    // The in curve lasts 1 and the out curve 2, so the two sides of the range differ and a mix-up
    // of them would show.
    data.inCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    data.outCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
    // A secondary size of 0 counts as 1 here: with size 2 the ends are -(1 * 1 / 2 + 0.5) = -1 and
    // 2 * 1 / 2 + 0.5 = 1.5. Secondary size 2 gives -(1 + 0.5) = -1.5 and 2 + 0.5 = 2.5. With size
    // 0 the quotient drops out and the half on either side remains.
    struct Case
    {
        float size;
        float secondarySize;
        float from;
        float to;
    };
    // Range: -(inDuration * secondary / size + 0.5) to outDuration * secondary / size + 0.5.
    const Case cases[] = {
        {2.0f, 0.0f, -1.0f, 1.5f},
        {2.0f, 2.0f, -1.5f, 2.5f},
        {0.0f, 1.0f, -0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.secondarySize);
        const engine::AnimationCurve curve = data.CreateCurve(c.size, c.secondarySize);
        const FloatRange range = AnimationCurveUtils::Range(curve);
        EXPECT_NEAR(range.from, c.from, 1e-4f);
        EXPECT_NEAR(range.to, c.to, 1e-4f);
        // The curve is zero at both ends of its range, so the highlight neither starts nor stops
        // with a jump.
        EXPECT_NEAR(curve.Evaluate(c.from), 0.0f, 1e-4f);
        EXPECT_NEAR(curve.Evaluate(c.to), 0.0f, 1e-4f);
    }
    // Size 2 without a secondary size: in over 0..1, flat over 1..3, out over 3..5, laid on -1..1.5.
    const engine::AnimationCurve curve = data.CreateCurve(2.0f, 0.0f);
    // The five units of the whole curve are squeezed into a width of 2.5, so each counts half: the
    // flat part from 1 to 3 lands on -1 + 0.5 = -0.5 to -1 + 1.5 = 0.5. The samples are its two
    // ends and its middle.
    for (float t : {-0.5f, 0.0f, 0.5f})
        EXPECT_NEAR(curve.Evaluate(t), 1.0f, 1e-4f) << t;
}

TEST_F(InteractionContentTest, ChimesPanelsVolumesAndPropsLoadFromASceneFile)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Chimes"));
    // Several components of this scene, such as `ConsoleTV` and `SweetSpotParticles`, have no
    // check of their own below; a successful load with no logged error is what covers them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    auto* chime = Find<InteractiveChime>("Chime");
    EXPECT_EQ(chime->chimeType, ChimeType::DARK);
    EXPECT_FLOAT_EQ(chime->signalDelay, 0.5f);
    EXPECT_EQ(chime->willInteractWith, (std::vector<CharacterIdentifier>{CharacterIdentifier::Odile}));
    EXPECT_EQ(Find<InteractionZone>("ChimeZone")->targetObject.Get(), chime);
    EXPECT_EQ(Find<InteractionZoneTutorial>("ChimeZone")->flags,
              InteractionZoneTutorial::Flags::OnlyOnceEverForInteractionTarget);
    auto* responder = Find<ChimeActivatedObject>("Gate");
    EXPECT_EQ(responder->chime, ChimeType::BOTH);
    // The link sits inside a nested block of the same name, and `activated()` gives the component
    // with id 3, which is on the gate itself.
    EXPECT_EQ(responder->activatedObject.activated(), Find<SimpleActivatedSceneObject>("Gate"));
    EXPECT_EQ(Find<InteractiveGlitchPanel>("Panel")->triggerOnExitGlitchTimeAnimation, 12);
    auto* pond = Find<SceneGatedVolume>("Pond");
    EXPECT_TRUE(pond->isActivated());
    EXPECT_FLOAT_EQ(pond->blockOffset, 0.25f);
    // Reads the value through the link to id 4, so it also shows that the link resolved to the
    // component on `Trigger`.
    EXPECT_FLOAT_EQ(pond->triggerObject->blockerSquishTime, 0.4f);
    auto* gate = Find<OnceOffPlatformGate>("Platforms");
    ASSERT_EQ(gate->platforms.size(), 1u);
    EXPECT_FALSE(gate->forceHistroy);
    auto* marker = Find<SelectableInteractiveObject>("Marker");
    EXPECT_EQ(marker->targetObject.Get(), chime);
    EXPECT_EQ(marker->navigation.mode, engine::Navigation::Mode::None);
    auto* tv = Find<PerrinSwapper>("TV");
    EXPECT_EQ(tv->activateInAct, Act::Act3);
    // `perrin` is a block inside the swapper, and its id 2 leads to a component on another object.
    EXPECT_EQ(tv->perrin.interactionZone.Get(), Find<InteractionZone>("ChimeZone"));
}
