// The one-shot sounds of the road's scenes as `holms` plays them: the intro cinematic's animation events
// sound its storm, its train and its light, as far as the player watches before holding the skip.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundBank.h"
#include "tests/app/RoadInPlay.h"

namespace holms::test
{
namespace
{
/// The intro cinematic's sound groups started while the road plays, in order.
std::vector<std::string> GroupsStarted(const nlohmann::json& script, int frames)
{
    std::vector<std::string> started;
    size_t seen = 0;
    RoadInPlay road("scene-sounds");
    road.Play(
        [&started, &seen](int)
        {
            const std::vector<engine::VoiceLogEntry>& voices = engine::SoundBank::GetVoiceLog();
            seen = std::min(seen, voices.size());
            for (; seen < voices.size(); ++seen)
            {
                const std::string& group = voices[seen].group;
                if (voices[seen].started && (group.rfind("Intro_", 0) == 0 || group == "LightGlobeForms"))
                    started.push_back(group);
            }
        },
        script, frames);
    return started;
}

struct IntroCase
{
    const char* name;
    /// The script holds A to skip the intro (the shipped road), or lets the cinematic play out.
    bool skipped;
    std::vector<std::string> heard;
};

class RoadIntroSoundsTest : public ::testing::TestWithParam<IntroCase>
{
};

TEST_P(RoadIntroSoundsTest, TheIntroCinematicSoundsAsFarAsItIsWatched)
{
    const IntroCase& wanted = GetParam();
    // The shipped script up to the title menu's new game, and on without the skip's hold when watched.
    const nlohmann::json script =
        wanted.skipped ? RoadScriptUntil(300, {{{"frame", 300}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}})
                       : RoadScriptUntil(210, {{{"frame", 480}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}});
    EXPECT_EQ(GroupsStarted(script, 0), wanted.heard);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadIntroSoundsTest,
                         ::testing::Values(IntroCase{"Skipped", true, {"Intro_Lightning", "Intro_Leaves"}},
                                           IntroCase{"Watched",
                                                     false,
                                                     {"Intro_Lightning", "Intro_Leaves", "Intro_Train",
                                                      "Intro_LightAppears", "LightGlobeForms"}}),
                         [](const ::testing::TestParamInfo<IntroCase>& info) { return info.param.name; });

}  // namespace
}  // namespace holms::test
