/*
 * Checks how the animation table is searched by identifier and by movement speed, and how it is
 * read from JSON and registered as an asset type. The search tests share one small table with
 * deliberate duplicates, where the first match must win; a failed search gives an empty entry or
 * the default identifier instead of an error. The content test fills its own object from text, to
 * show which forms a field may take and what an omitted field holds.
 */
#include "characters/CharacterData.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/CharacterTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/json/JsonRecord.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Builds one table row; distance and clip length stay zero for tests that only look at
// identifiers.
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
    const CharacterData::AnimationData& walk = data.GetAnimation(200);
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_FLOAT_EQ(walk.movementDistance, 1.5f);
    EXPECT_TRUE(data.HasAnimationData(200));
    EXPECT_TRUE(data.HasAnimationData(300));
}

TEST(CharacterData, MissingIdentifierGivesTheEmptyEntry)
{
    CharacterData data;
    FillData(data);
    // 0 is worth a case of its own: the empty entry also has identifier 0, so the returned
    // identifier can't tell a caller whether the row exists. HasAnimationData can.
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
    // Speed 2 is on both WalkAlt and Run; WalkAlt comes first, so the answer is 200 and not 300.
    // Speeds 3 and -1 are on no row and give the default, 900.
    const Case cases[] = {{0, 100}, {1, 200}, {2, 200}, {3, 900}, {-1, 900}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speedIndex);
        EXPECT_EQ(data.MapMovementSpeedToAnimationIdentifier(c.speedIndex), c.expected);
    }

    CharacterData empty;
    // Without rows and with the default identifier never set, the answer is 0, which names no row
    // either.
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
    // The type is written once by name and once by number, and both forms must be read; the 1
    // comes out as Action below.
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
    // An unknown field or a value that can't be read should not slip by quietly, so the log has to
    // stay empty as well.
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
    // The lookup goes by name and depends on the registration, so that has to run first.
    RegisterCharacterTypes();
    const engine::TypeInfo* info = engine::TypeRegistry::FindDataAsset("CharacterData");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, engine::TypeKind::DataAsset);
}

}  // namespace holms
