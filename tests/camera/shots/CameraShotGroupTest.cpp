/*
 * Checks how a shot group finds its shots by name or id, and how it invents names for shots that
 * lack one or repeat another's.
 */
#include "camera/shots/CameraShotGroup.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::test::LogCapture;

CameraShotGroup GroupOf(std::initializer_list<const char*> names)
{
    CameraShotGroup group;
    int32_t id = 1;
    for (const char* name : names)
    {
        CameraShot shot;
        shot.name = name;
        // Ids count from 1 in list order, so the shot at index 2 has id 3.
        shot.uniqueID = id++;
        group.shots.push_back(shot);
    }
    return group;
}

TEST(CameraShotGroup, FindsShotsByExactNameAndById)
{
    CameraShotGroup group = GroupOf({"Wide", "Close", "Close"});
    // Of two shots with the same name the first is returned; the second can be reached only by its
    // id. Case matters.
    EXPECT_EQ(group.GetCameraShot("Close"), &group.shots[1]);
    EXPECT_EQ(group.GetCameraShot("close"), nullptr);
    EXPECT_EQ(group.GetCameraShot(3), &group.shots[2]);

    LogCapture log;
    EXPECT_EQ(group.GetCameraShot(42), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Snapshot with id: 42 NOT FOUND")) << log.Describe();
}

TEST(CameraShotGroup, UnusedNameSkipsStockNamesContainedInAnyShotsName)
{
    EXPECT_EQ(GroupOf({}).GetUnusedName(), "Alpha");
    // A stock name is passed over when it appears anywhere inside a shot's name: "Alpha 2" rules
    // out Alpha and "The Bravo shot" rules out Bravo.
    EXPECT_EQ(GroupOf({"Alpha 2", "", "The Bravo shot"}).GetUnusedName(), "Charlie");

    CameraShotGroup full;
    for (std::string_view name : CameraShotGroup::kStockNames)
        full.shots.emplace_back().name = std::string(name);
    // One unnamed shot joins those holding the stock names, making nine. With no stock name left,
    // the fallback is "Cam" and the number of shots.
    full.shots.emplace_back();
    EXPECT_EQ(full.GetUnusedName(), "Cam9");
    full.FixCameraNames();
    EXPECT_EQ(full.shots[8].name, "Cam9");
}

TEST(CameraShotGroup, FixCameraNamesNamesTheUnnamedAndRenamesRepeats)
{
    CameraShotGroup group = GroupOf({"Wide", "", "Wide", "Alpha"});
    group.FixCameraNames();
    // The unnamed one takes the first free stock name; the repeat the next, as "Alpha" is already in use.
    EXPECT_EQ(group.shots[0].name, "Wide");
    EXPECT_EQ(group.shots[1].name, "Bravo");
    EXPECT_EQ(group.shots[2].name, "Charlie");
    EXPECT_EQ(group.shots[3].name, "Alpha");
}

}  // namespace
}  // namespace holms
