// The road played on each input the game supports: the pad, an iPhone's hardware keyboard, whose
// keystrokes the host hands on as text, and touch alone (the scrub stick dragged, the start menu's and
// the resolve button's own touch areas, and the touch canvas's Interact and Share buttons). On each, both
// characters walk every level with their animators and their footsteps changing ground, Odile steps up,
// runs and hops on the second, and each use of an object plays her animation for it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

// Serves twice: the input scripts are read from its `input` folder, and the whole folder is handed
// to the game as `--content`.
const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

// Joins the events one to a line for the failure messages. Googletest evaluates what is streamed
// into an assertion only when that assertion fails, so a passing run never builds this text,
// however many checks name it.
std::string All(const RunReport& report)
{
    std::string text;
    for (const std::string& event : report.events)
        text += event + "\n";
    return text;
}

// The index of the first event at or after `from` that holds the part; npos when none does.
size_t Find(const RunReport& report, const std::string& part, size_t from)
{
    // The search includes the event at `from` itself, so a caller that wants the next occurrence
    // has to pass the last index plus one. A `from` past the end, npos included, skips the loop
    // and gives npos.
    for (size_t i = from; i < report.events.size(); ++i)
    {
        if (report.events[i].find(part) != std::string::npos)
            return i;
    }
    return std::string::npos;
}

// One way to play the road, and what differs in its outcome. The values are filled by position
// where the tests are instantiated, so the order of the fields matters: the two flags have the
// same type, and swapping them would still compile.
struct RoadOnAnInput
{
    // The script's file name inside `content/input`. The test's name is cut out of it too, so a
    // new script has to be called `Boot.<input>.input.json`.
    const char* script;
    /// The script takes a photo from the pause menu's photo panel.
    bool takesAPhoto;
    /// The script plays on a pad, whose motors the rumbles reach.
    bool onAPad;
};

// Googletest builds a new fixture for each input, so no member carries over from one input's run
// to the next.
class RoadInputsTest : public ::testing::TestWithParam<RoadOnAnInput>
{
protected:
    // Holds the run's data folder. The count of photos at the end takes every entry of `Pictures`
    // as this run's, so nothing else may put files there.
    const engine::test::TempFolder folder{"holms-road-inputs-test"};
};

// Plays the whole road once, then judges it afterwards from what the run leaves behind: the
// report's states, levels and events, the photos in the data folder and the captured log. Nothing
// is checked while the game is running, so a new check needs an event, a file or a log line to go
// by.
TEST_P(RoadInputsTest, TheRoadIsFinishedFromTheStartMenuToTheMap)
{
    const RoadOnAnInput& road = GetParam();
    // Has to be set up before the game runs, because the last check asks it for the errors logged
    // during the run.
    engine::test::LogCapture log;
    const fs::path dataDir = folder / "data";
    // The options are given as command-line arguments and go through the game's own parser, so the
    // test depends on the spelling of these three flags as well.
    const ParseResult parsed = ParseOptions({"--input", (kContent / "input" / road.script).string(),
                                             "--content", kContent.string(), "--data-dir", dataDir.string()});
    // Stops the test here, since the options are dereferenced in the next statement.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const RunReport report = RunGame(*parsed.options);
    // A run that broke off is reported by its own error alone; going on would bury that under a
    // list of events that never came.
    ASSERT_TRUE(report.error.empty()) << report.error;

    // The whole list is compared, so an extra, missing or repeated state fails, unlike the threads
    // below, which pass over events they don't name. The two beacon levels each go from Holm to
    // Constellation, and the second Constellation leads to the Snapshot.
    EXPECT_EQ(report.gameStates, (std::vector<std::string>{
                                     "Menu_Start", "Cine_Intro", "Loading", "Holm", "Constellation", "Holm",
                                     "Constellation", "Snapshot", "Loading", "Cine_Outro", "Loading", "Map"}))
        << All(report);
    // Also an exact match: each level is finished once, in this order.
    EXPECT_EQ(report.levelsFinished, (std::vector<std::string>{"RoadA", "RoadB", "RoadSnapshot"}))
        << All(report);
    // Each thread of what happens, in its order; the threads interleave as the frames fall.
    struct Thread
    {
        // Names the thread in the failure message.
        const char* what;
        // Pieces of event text, each looked for anywhere inside an event, so a part may leave out
        // whatever varies, as "intro skipped by a hold of" does with what follows it.
        std::vector<std::string> parts;
    };
    // The scene loads inside a thread tie the parts after them to a level. Had Odile never stepped
    // on stone in RoadA, the search for Footstep_Stone would run on to RoadB's stone, and the next
    // part, RoadB's scene load, would already lie behind it and be reported missing. A part that
    // recurs on several levels therefore needs the scene loads around it, or another level's event
    // can stand in for it.
    std::vector<Thread> threads = {
        {"the levels, their uses and the credits",
         {"level loaded: RoadA (Direct)", "Odile plays the interaction animation at Beacon",
          "interaction animation at Beacon finished", "beacon lit", "level ended",
          "level loaded: RoadB (InSequence)", "Odile plays the interaction animation at Beacon",
          "interaction animation at Beacon finished", "beacon lit", "level ended",
          "level loaded: RoadSnapshot (InSequence)", "interaction used: Odile used Memory",
          "Odile plays the interaction animation at Memory", "interact button used the focused object",
          "achievement unlocked: BackyardSnapshot", "interaction animation at Memory finished",
          "credits started", "scene loaded: Overworld", "game state State_Map"}},
        {"Odile's grounds",
         {"scene loaded: Holm_RoadA", "Odile's footsteps sound Footstep_Grass",
          "Odile's footsteps sound Footstep_Stone", "scene loaded: Holm_RoadB",
          "Odile's footsteps sound Footstep_Grass", "Odile's footsteps sound Footstep_Wood",
          "Odile's footsteps sound Footstep_Stone", "scene loaded: Holm_RoadSnapshot",
          "Odile's footsteps sound Footstep_Grass", "Odile's footsteps sound Footstep_Stone"}},
        {"Odile's animations",
         {"scene loaded: Holm_RoadA", "Odile's animation: Walk", "Odile's animation: Idle",
          "scene loaded: Holm_RoadB", "Odile's animation: Walk", "Odile's animation: StepUp",
          "Odile's animation: Walk", "Odile's animation: Run", "Odile's animation: Walk",
          "Odile's animation: Hop", "Odile's animation: Walk", "scene loaded: Holm_RoadSnapshot",
          "Odile's animation: Walk", "Odile's animation: Idle"}},
        {"Odile's way on the second level",
         {"scene loaded: Holm_RoadB", "Odile walks past StepUp_Boardwalk (locomotion transition)",
          "Odile walks past Hurry_Boardwalk (locomotion direction)",
          "Odile walks past Slow_Puddle (locomotion direction)",
          "Odile walks past Hop_Puddle (custom locomotion)", "level ended"}},
        {"Cassor's grounds",
         {"scene loaded: Holm_RoadA", "Cassor's footsteps sound Footstep_Grass",
          "Cassor's footsteps sound Footstep_Stone", "scene loaded: Holm_RoadB",
          "Cassor's footsteps sound Footstep_Grass", "Cassor's footsteps sound Footstep_Wood",
          "scene loaded: Holm_RoadSnapshot", "Cassor's footsteps sound Footstep_Grass"}},
        {"Cassor's animations",
         {"scene loaded: Holm_RoadA", "Cassor's animation: Walk", "Cassor's animation: Idle",
          "scene loaded: Holm_RoadB", "Cassor's animation: Walk", "Cassor's animation: Run",
          "Cassor's animation: Idle", "scene loaded: Holm_RoadSnapshot", "Cassor's animation: Walk",
          "Cassor's animation: Idle"}},
        {"Cassor's way to the ends of his paths",
         {"scene loaded: Holm_RoadA", "Cassor walks past Rest_Cassor (locomotion direction)",
          "scene loaded: Holm_RoadB", "Cassor walks past Hurry_Cassor (locomotion direction)",
          "Cassor walks past Rest_Cassor (locomotion direction)", "scene loaded: Holm_RoadSnapshot",
          "Cassor walks past Rest_Cassor (locomotion direction)"}},
        {"the title menu's new game and the intro skipped by holding",
         {"game state State_Menu", "title menu shown", "title menu: new game", "intro cinematic plays",
          "game state State_Cine_Intro", "intro skipped by a hold of", "game state State_Loading",
          "level loaded: RoadA (Direct)"}},
        {"the letterbox: in for the intro, the loading and each beacon's cinematic, out once each level's "
         "intro is over",
         {"game state State_Cine_Intro", "letterbox slides in", "intro finished: act Act1",
          "letterbox slides out", "beacon sequence started", "letterbox slides in",
          "game state State_Constellation", "scene loaded: Holm_RoadB", "intro finished: act Act1",
          "letterbox slides out", "beacon sequence started", "letterbox slides in",
          "game state State_Constellation", "scene loaded: Holm_RoadSnapshot", "letterbox slides out"}},
        {"the first level's shots",
         {"scene loaded: Holm_RoadA", "camera's timeline shot: Meadow",
          "camera takes IntroShot (Transitions)", "camera leaves IntroShot (Transitions)",
          "camera's timeline shot: Flagstones", "camera takes BeaconShot (Holm)",
          "camera leaves BeaconShot (Holm)", "act LevelOuttro", "camera takes OutroShot (Cinematic)",
          "level ended"}},
        {"the second level's intro",
         {"scene loaded: Holm_RoadB", "camera takes Sway (Focus)", "camera takes IntroShot (Transitions)",
          "camera leaves IntroShot (Transitions)", "level ended"}},
        {"the second level's shots along the way",
         {"scene loaded: Holm_RoadB", "camera takes BoardwalkShot (Holm)", "camera delta PuddleLow weighs in",
          "camera leaves BoardwalkShot (Holm)", "camera delta PuddleLow weighs out", "act LevelOuttro",
          "camera takes OutroShot (Cinematic)", "level ended"}},
        {"each beacon's feedback as Odile uses it",
         {"scene loaded: Holm_RoadA", "interaction used: Odile used Beacon",
          "the screen distorts: an interaction animation begins", "Beacon shows Stirring",
          "the screen distorts: an interaction animation ends", "scene loaded: Holm_RoadB",
          "interaction used: Odile used Beacon", "the screen distorts: an interaction animation begins",
          "Beacon shows Stirring", "the screen distorts: an interaction animation ends"}},
        {"the memory's prompt and its outline",
         {"scene loaded: Holm_RoadSnapshot", "MemorySparkles sparkle near the sweet spot",
          "the prompt outlines Memory", "interaction used: Odile used Memory",
          "the prompt lets go of its outline"}},
        {"the interact tutorial, shown where the interact button is first needed and gone once it is used",
         {"scene loaded: Holm_RoadSnapshot", "the tutorial prompt shows Press",
          "interaction used: Odile used Memory", "the tutorial prompt shows Hidden"}},
        {"the memory's own look",
         {"scene loaded: Holm_RoadSnapshot", "Memory shows Stirring", "Memory shows Glowing",
          "interaction used: Odile used Memory", "the screen distorts: an interaction animation begins",
          "Memory shows Touched", "the screen distorts: an interaction animation ends"}},
        {"the first level's arch, its gates opening as the lantern's light comes near",
         {"scene loaded: Holm_RoadA", "time block Arch_Path_blocker_A set",
          "time block Arch_Path_blocker_A lifted", "interaction used: Odile used Beacon"}},
        {"the beacon's lift, open until Odile has arrived and then used up",
         {"scene loaded: Holm_RoadA", "BeaconLift is open", "interaction used: Odile used Beacon",
          "time block Lift_OutBlocker lifted", "BeaconLift is used up", "level ended"}},
        {"the first beacon's light switching on the garden's lamps",
         {"scene loaded: Holm_RoadA", "interaction used: Odile used Beacon", "Beacon shows Touched",
          "the collected light at BeaconGlow switches on GardenLamps", "level ended"}},
        {"the second level's brazier lighting the lantern, and the vines making way for its light",
         {"scene loaded: Holm_RoadB", "vines grew back: Vines set Blocker_Vines", "lantern lit",
          "vines retreated: Vines lift Blocker_Vines", "interaction used: Odile used Beacon",
          "lantern's light taken by Beacon", "level ended"}},
        {"the first level's jumper: its hop, its jump and its landing on the wall, and the wisps",
         {"scene loaded: Holm_RoadA", "wisps fly about Wisp", "Jumper landed on Landing_Hop",
          "Jumper jumped from Landing_Hop", "Jumper landed on Landing_Wall", "level ended"}},
        {"the hand-hold stretch",
         {"scene loaded: Holm_RoadA", "Odile and Cassor hold hands",
          "Odile and Cassor let go of each other's hands", "level ended"}},
        {"Odile looking at the jumper as she passes it",
         {"scene loaded: Holm_RoadA", "Odile looks at Jumper", "Odile looks ahead along the path again",
          "level ended"}},
        {"Cassor looking at the jumper as Odile passes it",
         {"scene loaded: Holm_RoadA", "Cassor looks at Jumper", "Cassor looks ahead along the path again",
          "level ended"}},
    };
    // Only for the scripts that take a photo: the prompt has to go from Press to Hidden and back
    // to Press around the pause camera's shot, all before the memory is used.
    if (road.takesAPhoto)
        threads.push_back({"the pause camera while the photo is taken, with the tutorial prompt hidden",
                           {"scene loaded: Holm_RoadSnapshot", "the tutorial prompt shows Press",
                            "camera takes PauseShot (Pause)", "the tutorial prompt shows Hidden",
                            "camera leaves PauseShot (Pause)", "the tutorial prompt shows Press",
                            "interaction used: Odile used Memory"}});
    // The rumbles the road's events and triggers start through the rumble manager, and the pad's motors
    // that they run (only a pad has them).
    threads.push_back(
        {"the rumbles of the title menu and the first level",
         {"title menu: new game", "rumble plays: Menu Submit", "rumble plays: Intro Thunder",
          "scene loaded: Holm_RoadA", "rumble plays: Light Arrive", "rumble plays: Activate Beacon",
          "rumble plays: Lantern Placed On Beacon", "level ended"}});
    // Looping rumbles are reported as "rumble loops" and single ones as "rumble plays", so a
    // rumble that changes from one kind to the other needs its part changed here.
    threads.push_back({"the rumbles of the second level and the snapshot",
                       {"scene loaded: Holm_RoadB", "rumble plays: Enter Interaction Zone",
                        "rumble plays: Enter Glitch Time", "rumble plays: Exit Glitch Time",
                        "rumble plays: Activate Beacon", "scene loaded: Holm_RoadSnapshot",
                        "rumble loops: Snapshot Resolve", "interaction used: Odile used Memory"}});
    // The motors are checked both ways: on the pad they have to run, stop and run again for the
    // beacon, and on the other inputs no event of the whole report may mention them running.
    if (road.onAPad)
    {
        threads.push_back({"the pad's motors",
                           {"rumble plays: Menu Submit", "the pad's motors run", "the pad's motors stop",
                            "rumble plays: Activate Beacon", "the pad's motors run"}});
        // The pad's script opens each level's pause menu: the pause camera frames the level meanwhile.
        threads.push_back({"the pause camera in each level's pause menu",
                           {"scene loaded: Holm_RoadA", "pause menu opened", "camera takes PauseShot (Pause)",
                            "pause menu closed", "camera leaves PauseShot (Pause)",
                            "scene loaded: Holm_RoadB", "pause menu opened", "camera takes PauseShot (Pause)",
                            "pause menu closed", "camera leaves PauseShot (Pause)", "level ended"}});
        // The pad's script holds still at the first level's hold moment and presses into the second's gate.
        threads.push_back({"the hold moment's and the push-back's loops",
                           {"scene loaded: Holm_RoadA", "rumble loops: Hold Moment",
                            "scene loaded: Holm_RoadB", "rumble loops: Pushback Forwards", "level ended"}});
    }
    else
        EXPECT_EQ(Find(report, "the pad's motors run", 0), std::string::npos) << All(report);
    // Each thread is searched from the first event again, so the order of the threads doesn't
    // matter and one event may count for several of them.
    for (const Thread& thread : threads)
    {
        // Where the search has got to in this thread. It moves only forwards, which is what makes
        // the order of the parts count.
        size_t at = 0;
        for (const std::string& part : thread.parts)
        {
            // The next search begins at the event just found, not after it, so a single event can
            // meet two parts in a row. The same part listed twice running would therefore not
            // prove that it happened twice.
            at = Find(report, part, at);
            // Ends the test at the first missing part. Searching on from npos would find nothing,
            // and every later part of the thread would be reported as missing too.
            ASSERT_NE(at, std::string::npos)
                << thread.what << ": '" << part << "' missing or out of order in\n"
                << All(report);
        }
    }
    // The bars stay in through each constellation, from the beacon to the next level's intro.
    for (size_t from = Find(report, "game state State_Constellation", 0); from != std::string::npos;
         from = Find(report, "game state State_Constellation", from + 1))
    {
        // With the constellation at event 200 and the next level's scene at 230, bars leaving at
        // 260 pass and bars leaving at 215 fail. If they never leave again, `out` is npos, the
        // largest value there is, and still counts as later. A constellation that no level follows
        // fails.
        const size_t next = Find(report, "scene loaded: Holm_", from);
        const size_t out = Find(report, "letterbox slides out", from);
        EXPECT_TRUE(next != std::string::npos && out > next) << "the bars left in the constellation:\n"
                                                             << All(report);
    }
    // Every use of an object on the road plays the character's animation for it.
    for (size_t i = 0; i < report.events.size(); ++i)
    {
        // A use reads "interaction used: Odile used Beacon". The prefix is 18 characters long, so
        // with the prefix at 0 the search for " used " starts at 18 and finds it at 23.
        constexpr std::string_view kUsed = "interaction used: ";
        const std::string& event = report.events[i];
        const size_t used = event.find(kUsed);
        // For an event that is no use, `used` is npos and this sum wraps round to a small index.
        // That does no harm, as the check on `used` skips the event whatever is found here.
        const size_t by = event.find(" used ", used + kUsed.size());
        if (used == std::string::npos || by == std::string::npos)
            continue;
        // In the example, 23 - 0 - 18 = 5 characters from 18 on: "Odile".
        const std::string user = event.substr(used + kUsed.size(), by - used - kUsed.size());
        // Skips the six characters of " used ", so 29 to the end gives "Beacon". Everything after
        // the user counts as the object's name, so text added to the end of this event would break
        // the search below.
        const std::string object = event.substr(by + 6);
        const size_t played = Find(report, user + " plays the interaction animation at " + object, i);
        // For a use at event 40 the animation has to be reported by event 43. Without the limit,
        // the use of RoadA's Beacon could be met by the animation at RoadB's, which has the same
        // name.
        EXPECT_TRUE(played != std::string::npos && played <= i + 3)
            << event << " plays no animation of " << user << " at once in\n"
            << All(report);
    }

    std::vector<fs::path> photos;
    // Iterating over a folder that doesn't exist throws, so a run without a `Pictures` folder is
    // counted as no photos instead.
    if (fs::is_directory(dataDir / "Pictures"))
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir / "Pictures"))
            photos.push_back(entry.path());
    }
    // Exactly one photo, or none: a photo saved twice fails, and so does one from a script that
    // should take none.
    EXPECT_EQ(photos.size(), road.takesAPhoto ? 1u : 0u);
    // The overworld scene brings its own mapped input for when it is opened alone; beside the one of
    // "Globals" it is refused, which is no fault of the road.
    std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    // Only errors that begin with this text are dropped, and any other error still fails the test.
    // The filter depends on the wording of the message and on the scene's name in it.
    std::erase_if(errors, [](const std::string& text)
                  { return text.starts_with("Input (MappedInput) already exists in scene(Globals)"); });
    EXPECT_TRUE(errors.empty()) << log.Describe();
}

// Each input becomes a test of its own, ending in `/pad`, `/keyboard` or `/touch`, so one can be
// run or fail alone. Pad and touch take the photo, and only the pad has motors.
INSTANTIATE_TEST_SUITE_P(Inputs, RoadInputsTest,
                         ::testing::Values(RoadOnAnInput{"Boot.input.json", true, true},
                                           RoadOnAnInput{"Boot.keyboard.input.json", false, false},
                                           RoadOnAnInput{"Boot.touch.input.json", true, false}),
                         [](const ::testing::TestParamInfo<RoadOnAnInput>& info)
                         {
                             // The name is what stands between "Boot." and the next dot: in
                             // "Boot.keyboard.input.json" that dot is at 13, so 13 - 5 = 8
                             // characters from 5 on give "keyboard". The pad's script has no such
                             // part and would come out as "input", so it is named by hand.
                             // Googletest needs the names to be unique and made of letters, digits
                             // and underscores.
                             const std::string script = info.param.script;
                             return script == "Boot.input.json" ? std::string("pad")
                                                                : script.substr(5, script.find('.', 5) - 5);
                         });

}  // namespace
}  // namespace holms::app
