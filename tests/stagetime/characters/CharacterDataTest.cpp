/*
 * Checks the lookups that turn identifiers, movement speeds and states into animation entries, and
 * the reading of those tables from JSON. Most tests fill a `CharacterData` through `FillData`,
 * whose duplicates make the order of the entries matter, and then query it. Lookups take the first
 * match, and each has its own answer for a miss: an empty entry, the default identifier, the input
 * itself, 0 or null. The later tests cover events, cut root-motion curves with the tolerant keys
 * they are cached under, and a derived data type.
 */
#include "app/GameTypes.h"
#include "stagetime/characters/CharacterData.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/jumper/JumperData.h"
#include "engine/content/TypeRegistry.h"
#include "engine/json/JsonRecord.h"
#include "splines/SplineObjectData.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
CharacterData::AnimationData Entry(std::string name, int32_t identifier, int32_t movementSpeedIndex,
                                   float movementDistance = 0.0f, float clipLength = 0.0f)
{
    CharacterData::AnimationData entry;
    entry.name = std::move(name);
    entry.identifier = identifier;
    entry.movementSpeedIndex = movementSpeedIndex;
    entry.movementDistance = movementDistance;
    entry.clipLength = clipLength;
    return entry;
}

/// A table with a repeated identifier and a repeated speed index, so first-match rules show.
void FillData(CharacterData& data)
{
    // No entry uses 900, so a result of 900 can only have come from the default.
    data.defaultAnimationId = 900;
    data.fullBodyAnimationData = {
        Entry("Idle", 100, 0, 0.0f, 2.0f),
        Entry("Walk", 200, 1, 1.5f, 1.0f),
        Entry("WalkAlt", 200, 2, 3.0f, 1.0f),
        Entry("Run", 300, 2, 4.0f, 0.8f),
    };
}
}  // namespace

TEST(CharacterData, GetAnimationTakesTheFirstEntryWithTheIdentifier)
{
    CharacterData data;
    FillData(data);
    // Walk and WalkAlt share identifier 200; the distance of 1.5 rather than 3.0 shows that the
    // earlier one is returned.
    const CharacterData::AnimationData& walk = data.GetAnimation(200);
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_FLOAT_EQ(walk.movementDistance, 1.5f);
    EXPECT_TRUE(data.HasAnimationData(200));
    EXPECT_TRUE(data.HasAnimationData(300));
}

// A miss still returns a usable reference, so callers need `HasAnimationData` to tell it from a
// real entry. Identifier 0 is a miss too, although the empty entry itself carries 0.
TEST(CharacterData, MissingIdentifierGivesTheEmptyEntry)
{
    CharacterData data;
    FillData(data);
    for (int32_t identifier : {0, 42, -1})
    {
        SCOPED_TRACE(identifier);
        const CharacterData::AnimationData& missing = data.GetAnimation(identifier);
        EXPECT_FALSE(data.HasAnimationData(identifier));
        EXPECT_EQ(missing.identifier, 0);
        EXPECT_TRUE(missing.name.empty());
        EXPECT_EQ(missing.movementDistance, 0.0f);
        EXPECT_EQ(missing.clipLength, 0.0f);
        EXPECT_FALSE(missing.useRootMotionCurve);
        EXPECT_EQ(missing.rootMotionCurve.GetLength(), 0);
    }
}

TEST(CharacterData, MapsMovementSpeedToTheFirstMatchingEntryElseTheDefault)
{
    CharacterData data;
    FillData(data);
    struct Case
    {
        int32_t speedIndex;
        int32_t expected;
    };
    // Index 2 belongs to both WalkAlt (200) and Run (300), and the earlier wins. Indices 3 and -1
    // have no entry and give the default. The integer argument is matched exactly as an index; a
    // float argument selects the overload that takes a speed.
    const Case cases[] = {{0, 100}, {1, 200}, {2, 200}, {3, 900}, {-1, 900}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speedIndex);
        EXPECT_EQ(data.MapMovementSpeedToAnimationIdentifier(c.speedIndex), c.expected);
    }

    // With no table and no default set, the default identifier is 0.
    CharacterData empty;
    EXPECT_EQ(empty.MapMovementSpeedToAnimationIdentifier(1), 0);
    EXPECT_FALSE(empty.HasAnimationData(0));
}

TEST(CharacterData, AnimationDataTextAndSpeed)
{
    const CharacterData::AnimationData walk = Entry("Walk", 200, 1, 1.5f, 0.5f);
    EXPECT_EQ(walk.ToString(), "[Anim:Walk|200]");
    // Distance over clip length: 1.5 / 0.5 = 3.
    EXPECT_FLOAT_EQ(walk.movementSpeed(), 3.0f);
}

TEST(CharacterData, ReadsItsTableFromContent)
{
    engine::test::LogCapture log;
    CharacterData data;
    // The enum `type` is given once by name and once by number, and curve keys are pairs of time
    // and value. Both entries leave out some fields.
    const char* text = R"({
        "defaultAnimationId": 5,
        "fullBodyAnimationData": [
            {"name": "Walk", "identifier": 200, "type": "Locomotion", "movementSpeedIndex": 1,
             "movementDistance": 1.5, "clipLength": 1.0},
            {"name": "Climb", "identifier": 300, "type": 1, "useRootMotionCurve": true,
             "rootMotionCurve": {"keys": [[0, 0], [1, 1]]}, "actionOffset": [0, 0.5, -1]}
        ]
    })";
    ASSERT_TRUE(engine::FromJsonOverwrite(text, data));
    // Checked before the values, so that a complaint from the reader is reported along with its
    // text.
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    EXPECT_EQ(data.defaultAnimationId, 5);
    ASSERT_EQ(data.fullBodyAnimationData.size(), 2u);
    EXPECT_FLOAT_EQ(data.GetAnimation(200).movementDistance, 1.5f);
    const CharacterData::AnimationData& climb = data.GetAnimation(300);
    EXPECT_EQ(climb.type, CharacterAnimationType::Action);
    EXPECT_TRUE(climb.useRootMotionCurve);
    EXPECT_FLOAT_EQ(climb.rootMotionCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(climb.actionOffset.z, -1.0f);
    // Fields left out keep their defaults.
    EXPECT_FLOAT_EQ(climb.clipLength, 0.0f);
}

TEST(CharacterData, IsARegisteredDataAsset)
{
    // Registration has to run before the lookup, which finds the type by its name.
    holms::app::RegisterGameTypes();
    const engine::TypeInfo* info = engine::TypeRegistry::FindDataAsset("CharacterData");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, engine::TypeKind::DataAsset);
}

}  // namespace holms

namespace holms
{
namespace
{
using EventType = CharacterData::AnimationEventType;

// The two lists run in parallel: `keys[i]` is the time of the event `types[i]`. They may be given
// different lengths to test incomplete data.
CharacterData::AnimationData WithEvents(std::vector<float> keys, std::vector<EventType> types)
{
    CharacterData::AnimationData entry;
    entry.identifier = 1;
    entry.animationEvents.keys = std::move(keys);
    entry.animationEvents.eventType = std::move(types);
    return entry;
}
}  // namespace

TEST(CharacterData, AClipOfNoLengthHasNoSpeed)
{
    CharacterData data;
    FillData(data);
    // The empty entry of a missing clip would otherwise be 0/0.
    EXPECT_EQ(data.GetAnimatedMovementSpeed(42), 0.0f);
    // A distance of 2 over a length of 0 would be infinite; the speed is reported as 0 instead.
    EXPECT_EQ(Entry("Still", 5, 0, 2.0f, 0.0f).movementSpeed(), 0.0f);
    // Run covers 4.0 in 0.8, which gives 5.
    EXPECT_FLOAT_EQ(data.GetAnimatedMovementSpeed(300), 5.0f);
    EXPECT_FLOAT_EQ(data.GetAnimationLength(100), 2.0f);
    // A missing clip answers with the defaults of the empty entry: locomotion, without root
    // motion.
    EXPECT_EQ(data.GetAnimationType(42), CharacterAnimationType::Locomotion);
    EXPECT_FALSE(data.AnimationUsesRootMotion(42));
}

TEST(CharacterData, EventsAnswerTheFirstKeyOfATypeAndTheInteractTime)
{
    const CharacterData::AnimationData stepping =
        WithEvents({0.2f, 0.5f, 0.7f}, {EventType::FootstepLeft, EventType::Interact, EventType::Interact});
    EXPECT_TRUE(stepping.HasEvents());
    // Interact occurs at 0.5 and 0.7, and the first one counts.
    EXPECT_FLOAT_EQ(stepping.interactTime(), 0.5f);
    EXPECT_FLOAT_EQ(stepping.animationEvents.Get(EventType::FootstepLeft, -1.0f), 0.2f);
    // For a type that is not present, `Get` returns the caller's fallback, here a value that no
    // key has.
    EXPECT_FLOAT_EQ(stepping.animationEvents.Get(EventType::Land, -1.0f), -1.0f);

    const CharacterData::AnimationData none = WithEvents({}, {});
    EXPECT_FALSE(none.HasEvents());
    EXPECT_EQ(none.interactTime(), 0.0f);
    // Keys without a type are not events.
    EXPECT_FALSE(WithEvents({0.3f}, {}).HasEvents());
}

TEST(CharacterData, MapsASpeedToTheNearestIndexTheEarlierOnATie)
{
    // Declared before `data`, which refers to it, so it is destroyed after `data`.
    SplineObjectData speeds;
    speeds.movementSpeedValues = {0.0f, 1.0f, 3.0f};
    CharacterData data;
    FillData(data);
    data.heroData.Reset(&speeds);
    struct Case
    {
        float speed;
        int32_t expected;
    };
    // Indices 0, 1, 2 map to 100, 200, 200 (the first entry with index 2 is WalkAlt's 200).
    const Case cases[] = {{0.1f, 100}, {0.5f, 100}, {0.9f, 200}, {2.0f, 200}, {10.0f, 200}, {-4.0f, 100}};
    // 0.5 lies midway between the speeds 0 and 1 and takes index 0, hence 100. Speeds beyond the
    // list go to the nearest end: -4 to index 0 and 10 to index 2.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(data.MapMovementSpeedToAnimationIdentifier(c.speed), c.expected);
    }
    // Without a speed list the result is the entry for index 0, which is 100, not the default of
    // 900.
    data.heroData.Reset();
    EXPECT_EQ(data.MapMovementSpeedToAnimationIdentifier(2.0f), 100);
}

TEST(CharacterData, ConvertAndLanternAlternatesAndInOutPairings)
{
    CharacterData data;
    // Without blend options every state is itself.
    EXPECT_EQ(data.Convert(77, true), 77);
    // The second row repeats state 10 and is never reached. True selects the second value of a row
    // and false the third.
    data.blendIDs = {{10, 11, 12}, {10, 99, 98}};
    EXPECT_EQ(data.Convert(10, true), 11);
    EXPECT_EQ(data.Convert(10, false), 12);
    // A state without a row comes back unchanged, just as with an empty table.
    EXPECT_EQ(data.Convert(77, false), 77);

    data.lanternAltAnims = {{20, 21}, {30, 21}};
    // True looks in the second column and returns the first; false goes the other way. 21 stands
    // in both rows, so the first row answers with 20.
    EXPECT_EQ(data.GetAlternateLanternAnim(21, true), 20);
    EXPECT_EQ(data.GetAlternateLanternAnim(30, false), 21);
    // Asking in the wrong direction finds nothing and gives 0, unlike `Convert`, which returns its
    // input.
    EXPECT_EQ(data.GetAlternateLanternAnim(20, true), 0);
    EXPECT_EQ(data.GetAlternateLanternAnim(21, false), 0);

    EXPECT_EQ(data.GetInOutPairing(5), nullptr);
    // Any of a row's three values finds it. 5 is in both rows, so the first row answers for it,
    // while 9 is only in the second.
    data.inOutPairings = {{5, 6, 7}, {8, 5, 9}};
    for (int32_t identifier : {5, 6, 7})
    {
        SCOPED_TRACE(identifier);
        ASSERT_NE(data.GetInOutPairing(identifier), nullptr);
        EXPECT_EQ(data.GetInOutPairing(identifier)->anim, 5);
    }
    EXPECT_EQ(data.GetInOutPairing(9)->anim, 8);
}

TEST(CharacterData, CutCurvesAreNormalisedAndSharedWithinTheTolerance)
{
    CharacterData data;
    CharacterData::AnimationData climb = Entry("Climb", 300, 0, 2.0f, 1.0f);
    climb.useRootMotionCurve = true;
    climb.rootMotionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    data.fullBodyAnimationData = {climb};

    // The cut starts at 0.2 and spans 0.4 in both time and value. Its midpoint is the original
    // point at 0.4, rescaled to (0.4 - 0.2) / 0.4 = 0.5.
    const std::shared_ptr<const engine::AnimationCurve> middle = data.GetCachedCurveData(300, 0.2f, 0.6f);
    ASSERT_NE(middle, nullptr);
    // The span 0.2..0.6 of a straight line, rescaled to 0..1 in both axes, is the straight line again.
    EXPECT_NEAR(middle->Evaluate(0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(middle->Evaluate(0.5f), 0.5f, 1e-3f);
    EXPECT_NEAR(middle->Evaluate(1.0f), 1.0f, 1e-5f);

    // Ends that are off by 5e-6 return the very same curve object, while a start off by 5e-5 gets
    // a curve of its own. That makes two cached curves for three different requests.
    EXPECT_EQ(data.GetCachedCurveData(300, 0.2f + 5e-6f, 0.6f - 5e-6f), middle);
    EXPECT_NE(data.GetCachedCurveData(300, 0.2f + 5e-5f, 0.6f), middle);
    EXPECT_EQ(data.GetCachedCurveCount(), 2u);
}

TEST(CharacterData, CurveKeysCompareWithTheTolerance)
{
    using Key = CharacterData::UniqueAnimCurveIdentifier;
    const CharacterData::AnimIdComparer comparer;
    const Key a{1, 0.5f, 0.9f};
    // Both times differ by about 9e-6 and still match. Below, a different identifier or an end
    // that is off by 1e-4 is enough to make the keys unequal.
    EXPECT_TRUE(comparer(a, Key{1, 0.500009f, 0.899991f}));
    EXPECT_FALSE(comparer(a, Key{2, 0.5f, 0.9f}));
    EXPECT_FALSE(comparer(a, Key{1, 0.5f, 0.9001f}));
    // With one argument the comparer gives a hash. Keys that compare equal must hash alike, so a
    // start moved within the tolerance may not change it; the hash agrees here even though the
    // ends are far apart.
    EXPECT_EQ(comparer(a), comparer(Key{1, 0.500009f, 0.0f}));
    // The identifier decides first, so 1 sorts before 2 even though the other key has the smaller
    // times.
    EXPECT_LT(CharacterData::AnimIdComparer::Compare(a, Key{2, 0.0f, 0.0f}), 0);
    // Starts within the tolerance count as equal, so the end decides: 0.9 against 0.1. In the next
    // check the starts really differ, and 0.5 sorts before 0.6 whatever the ends are.
    EXPECT_GT(CharacterData::AnimIdComparer::Compare(a, Key{1, 0.500001f, 0.1f}), 0);
    EXPECT_LT(CharacterData::AnimIdComparer::Compare(a, Key{1, 0.6f, 0.1f}), 0);
}

TEST(CharacterData, JumperDataReadsItsOwnClipsAfterTheTable)
{
    engine::test::LogCapture log;
    JumperData data;
    // Read before any JSON is applied, so this is the default curve of a new object.
    EXPECT_FLOAT_EQ(data.turnRootMotion.Evaluate(0.5f), 0.5f);
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"defaultAnimationId": 3, "idleAnim": 40, "onRecieveLantern": 41,
            "fullBodyAnimationData": [{"identifier": 40, "clipLength": 2.0,
              "animationEvents": {"keys": [0.5], "eventType": ["Jump"]}}]})",
        data));
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    // The derived type's own fields and the inherited table are filled from the same record, and
    // neither hides the other.
    EXPECT_EQ(data.idleAnim, 40);
    EXPECT_EQ(data.onRecieveLantern, 41);
    EXPECT_EQ(data.defaultAnimationId, 3);
    EXPECT_FLOAT_EQ(data.GetAnimation(40).animationEvents.Get(EventType::Jump, 0.0f), 0.5f);
}

}  // namespace holms
