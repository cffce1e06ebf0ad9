/*
 * Covers two ways interaction data is made. A small scene file is written to a test folder and
 * loaded by name, to see that links between components and their settings survive. The highlight
 * curve is built directly from InteractiveObjectData, without a scene, and checked at its ends and
 * on its flat middle.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "foundation/AnimationCurveUtils.h"
#include "interaction/AutoInteractionZone.h"
#include "interaction/InteractionTriggerZone.h"
#include "interaction/InteractionTypes.h"
#include "interaction/InteractiveObjectData.h"
#include "interaction/LightPhobicVisualControl.h"
#include "interaction/SimpleInteractiveObject.h"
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

class InteractionContentTest : public ContentFolderTest
{
protected:
    // The base class goes first, since it provides the folder. The types have to be registered
    // before a load so that the names in the file can be turned into components.
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        RegisterInteractionTypes();
        std::filesystem::create_directories(folder / "scenes");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a test loads it.
        std::ofstream(folder / "scenes" / "Bell.scene.json") << kBell;
    }

    // The object is used without a check, so the name must be one from the loaded scene.
    template <class T>
    static T* Find(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};
}  // namespace

TEST_F(InteractionContentTest, ObjectsAndZonesMadeInASceneFileKeepTheirLinksAndSettings)
{
    // Capturing starts before the load so that errors logged while the file is read are counted.
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Bell"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    auto* bell = Find<SimpleInteractiveObject>("Bell");
    // This has to stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(bell->interactionAnimations.size(), 1u);
    EXPECT_EQ(bell->interactionAnimations[0].character, CharacterIdentifier::Cassor);
    EXPECT_EQ(bell->interactionAnimations[0].animationIdentifier, 300);
    // Links in the file are numbers: 1 is the id of the vines' component and 2 that of the bell,
    // which both zones name. Each must end up pointing at the very component found by name.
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
    // The curves last 1 and 2, and these unequal lengths make the range lopsided, so swapping them
    // would show.
    InteractiveObjectData data;
    data.inCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    data.outCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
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
    // With sizes 2 and 2 the ratio is 1, giving -(1 * 1 + 0.5) = -1.5 to 2 * 1 + 0.5 = 2.5. A
    // secondary size of 0 counts as 1 in the first case: the ratio is 0.5 and the range -1 to 1.5.
    // A size of 0 leaves just the half on each side.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.secondarySize);
        const engine::AnimationCurve curve = data.CreateCurve(c.size, c.secondarySize);
        const FloatRange range = AnimationCurveUtils::Range(curve);
        EXPECT_NEAR(range.from, c.from, 1e-4f);
        EXPECT_NEAR(range.to, c.to, 1e-4f);
        EXPECT_NEAR(curve.Evaluate(c.from), 0.0f, 1e-4f);
        EXPECT_NEAR(curve.Evaluate(c.to), 0.0f, 1e-4f);
    }
    // Size 2 without a secondary size: in over 0..1, flat over 1..3, out over 3..5, laid on -1..1.5.
    const engine::AnimationCurve curve = data.CreateCurve(2.0f, 0.0f);
    // A length of 5 laid on a width of 2.5 halves the times, so the flat part from 1 to 3 lands on
    // -1 + 0.5 = -0.5 to -1 + 1.5 = 0.5. The samples are its two ends and its middle.
    for (float t : {-0.5f, 0.0f, 0.5f})
        EXPECT_NEAR(curve.Evaluate(t), 1.0f, 1e-4f) << t;
}
