/*
 * Checks how the game picks a language, switches it, stores the choice and turns keys and times
 * into text. The first group of tests runs on small tables written by the fixture, where gaps are
 * deliberate: a language may be enabled without a table, or have strings but no nouns.
 * Localisation is reached through static calls backed by one instance, so files, device language
 * and preference must be written before Init or the first use of instance(). The last group loads
 * the game's own content folder and checks that its default language and time formats are
 * complete.
 */
#include "app/GameTypes.h"
#include "ui/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/localisation/LocalisedNounString.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/localisation/PlatformLocalisedString.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::GameLanguage;
using holms::Localisation;

namespace
{
TEST_F(LocalisationTest, ChoosesStoredThenDeviceThenDefaultLanguage)
{
    struct Case
    {
        const char* name;
        const char* stored;
        engine::SystemLanguage device;
        GameLanguage expected;
    };
    // The order is stored choice, device language, default. A stored choice without a table goes
    // straight to the default: with "de" stored on a French device the result is English, not
    // French. An unknown code is read as English and so counts as a choice as well.
    const Case cases[] = {
        {"stored choice wins", "fr", engine::SystemLanguage::English, GameLanguage::French},
        {"stored regional code", "pt-br", engine::SystemLanguage::French, GameLanguage::PortugueseBrazil},
        {"empty follows the device", "", engine::SystemLanguage::French, GameLanguage::French},
        {"device language not enabled", "", engine::SystemLanguage::Japanese, GameLanguage::English},
        {"enabled but without a table", "de", engine::SystemLanguage::French, GameLanguage::English},
        {"unknown code reads as English", "xx-yy", engine::SystemLanguage::French, GameLanguage::English},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world, so the content root, type registration and device
        // language have to be set again before Init reads them.
        ResetWorld();
        engine::ContentFolder::SetRoot(folder.Path());
        holms::app::RegisterGameTypes();
        UseDeviceLanguage(c.device);
        // An empty string counts as no stored choice.
        engine::PlayerPrefs::SetString(Localisation::SELECTED_LOCALISATION, c.stored);
        Localisation::Init();
        EXPECT_EQ(Localisation::GetLanguage(), c.expected);
    }
}

TEST_F(LocalisationTest, NoUsableLanguageLogsAnErrorAndKeepsTheSavedOne)
{
    // Both languages are enabled, but neither has a table, so the device language and the default
    // fail in turn. The language then stays Unknown and lookups return empty text.
    WriteLocalisation(R"("German", "Japanese")", "German", true);
    UseDeviceLanguage(engine::SystemLanguage::Japanese);
    LogCapture log;
    Localisation::Init();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error,
                                 "No language available. System [Japanese] and [German] do not exist."))
        << log.Describe();
    EXPECT_EQ(Localisation::GetLanguage(), GameLanguage::Unknown);
    EXPECT_EQ(Localisation::GetString("GREETING"), "");
}

TEST_F(LocalisationTest, SetLangSwitchesBothTablesAndAnnouncesInsideTheCall)
{
    Localisation* localisation = Localisation::instance();
    ASSERT_NE(localisation, nullptr);
    std::vector<GameLanguage> heard;
    std::string textWhenHeard;
    // The listener looks up a text while it is being called, which shows that the new table is in
    // use before the announcement. The subscription has to be held in a variable to stay active
    // for the test.
    auto subscription = Localisation::OnLanguageDidChange.Subscribe(
        [&](GameLanguage language)
        {
            heard.push_back(language);
            textWhenHeard = Localisation::GetString("GREETING");
        });

    EXPECT_TRUE(localisation->SetLang(GameLanguage::French));
    EXPECT_EQ(heard, std::vector<GameLanguage>{GameLanguage::French});
    EXPECT_EQ(textWhenHeard, "Bonjour");
    EXPECT_EQ(Localisation::GetNounString("LANTERN"), "lanterne");
    EXPECT_EQ(Localisation::GetLanguageCode(), "fr");

    // The noun table lacks Brazilian Portuguese: it keeps French.
    EXPECT_TRUE(Localisation::SetLanguage(GameLanguage::PortugueseBrazil));
    // One switch can leave the two tables in different languages: strings move to Portuguese,
    // while nouns keep the last language they have. The call still counts as a success.
    EXPECT_EQ(Localisation::GetString("GREETING"), "Olá");
    EXPECT_EQ(Localisation::GetNounString("LANTERN"), "lanterne");
    EXPECT_EQ(Localisation::SelectedLanguage(), GameLanguage::Unknown) << "switching stores nothing";
}

TEST_F(LocalisationTest, RefusedSwitchesChangeNothing)
{
    Localisation* localisation = Localisation::instance();
    ASSERT_NE(localisation, nullptr);
    int heard = 0;
    auto subscription = Localisation::OnLanguageDidChange.Subscribe([&](GameLanguage) { ++heard; });
    LogCapture log;

    // Being enabled is checked first, and only this refusal is logged. An enabled language without
    // a table is refused without a warning, which the unchanged count below shows.
    EXPECT_FALSE(localisation->SetLang(GameLanguage::Japanese));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning,
                                 "Cannot set language to : Japanese because it hasn't been enabled"))
        << log.Describe();
    const int warnings = log.Count(LogLevel::Warning);
    EXPECT_FALSE(localisation->SetLang(GameLanguage::German)) << "enabled, but the table lacks it";
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings) << "silently";
    // The request is turned into Chinese Simplified before the enabled check. Checked as plain
    // Chinese, it would add a warning, since that language is not enabled.
    EXPECT_FALSE(localisation->SetLang(GameLanguage::Chinese)) << "read as Chinese Simplified, no table";
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings) << "Chinese Simplified is enabled";
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Localisation::GetLanguage(), GameLanguage::English);
}

TEST_F(LocalisationTest, ChineseSwitchesToChineseSimplified)
{
    WriteLanguage("Loc/Strings_Hans", "ChineseSimplified", R"("GREETING")", R"("你好")");
    // A decoy: plain Chinese has its own table and is enabled, so the text "wrong" would show up
    // if the request were taken literally.
    WriteLanguage("Loc/Strings_Chinese", "Chinese", R"("GREETING")", R"("wrong")");
    WriteResource("Loc/Strings.asset.json",
                  R"({"type": "LanguageTable", "fields": {"languages": ["Loc/Strings_English",
                     "Loc/Strings_Chinese", "Loc/Strings_Hans"]}})");
    // These files replace the fixture's and must be written before instance() loads them. The
    // false leaves out the noun table, so the noun lookups at the end find nothing and return
    // empty text.
    WriteLocalisation(R"("English", "Chinese", "ChineseSimplified")", "English", false);
    Localisation* localisation = Localisation::instance();
    ASSERT_NE(localisation, nullptr);
    std::vector<GameLanguage> heard;
    auto subscription = Localisation::OnLanguageDidChange.Subscribe([&](GameLanguage language)
                                                                    { heard.push_back(language); });
    EXPECT_TRUE(localisation->SetLang(GameLanguage::Chinese));
    // Listeners are told the language actually used, not the one asked for.
    EXPECT_EQ(heard, std::vector<GameLanguage>{GameLanguage::ChineseSimplified});
    EXPECT_EQ(Localisation::GetString("GREETING"), "你好");
    EXPECT_FALSE(Localisation::HasNounString("LANTERN")) << "no noun table";
    EXPECT_EQ(Localisation::GetNounString("LANTERN"), "");
}

TEST_F(LocalisationTest, SelectedLanguageRoundTripsThroughThePreference)
{
    struct Case
    {
        GameLanguage language;
        const char* stored;
    };
    // Each language is written through the setter and read back through the getter of the same
    // name. Unknown is stored as an empty string, which clears the choice so that the device
    // language counts again.
    const Case cases[] = {
        {GameLanguage::PortugueseBrazil, "pt-br"},
        {GameLanguage::SpanishLatinAmerican, "es-419"},
        {GameLanguage::ChineseSimplified, "zh-hans"},
        {GameLanguage::ChineseTraditional, "zh-hant"},
        {GameLanguage::English, "en"},
        {GameLanguage::Unknown, ""},
        // No code of their own: stored by name, so the choice survives a restart.
        {GameLanguage::Czech, "czech"},
        {GameLanguage::Chinese, "chinese"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::EnumToName(c.language));
        Localisation::SelectedLanguage(c.language);
        EXPECT_EQ(engine::PlayerPrefs::GetString(Localisation::SELECTED_LOCALISATION), c.stored);
        EXPECT_EQ(Localisation::SelectedLanguage(), c.language);
    }
}

TEST_F(LocalisationTest, CurrentLanguageIsTheChoiceElseTheDevice)
{
    UseDeviceLanguage(engine::SystemLanguage::German);
    // German has no table in this fixture but is still returned, so this answer says what the
    // player wants, not what is loaded.
    EXPECT_EQ(Localisation::GetCurrentLanguage(), GameLanguage::German);
    Localisation::SelectedLanguage(GameLanguage::French);
    EXPECT_EQ(Localisation::GetCurrentLanguage(), GameLanguage::French);
}

TEST_F(LocalisationTest, EnabledLanguagesInMenuOrder)
{
    const Localisation* localisation = Localisation::instance();
    ASSERT_NE(localisation, nullptr);
    EXPECT_TRUE(localisation->IsLangEnabled(GameLanguage::German));
    EXPECT_FALSE(localisation->IsLangEnabled(GameLanguage::Japanese));
    EXPECT_EQ(localisation->GetNextEnabledLanguage(GameLanguage::English), GameLanguage::French);
    // Chinese Simplified is the last enabled language, and the search does not wrap round: Unknown
    // marks the end.
    EXPECT_EQ(localisation->GetNextEnabledLanguage(GameLanguage::ChineseSimplified), GameLanguage::Unknown);
    // A language that is not in the list leads to the first enabled one, so a menu can begin from
    // any value.
    EXPECT_EQ(localisation->GetNextEnabledLanguage(GameLanguage::Japanese), GameLanguage::English);
    ASSERT_NE(localisation->GetIcon(GameLanguage::French), nullptr);
    EXPECT_EQ(localisation->GetIcon(GameLanguage::French)->localName, "Français");
    // German is enabled but has no icon entry, so callers must expect null even for enabled
    // languages.
    EXPECT_EQ(localisation->GetIcon(GameLanguage::German), nullptr);
}

TEST_F(LocalisationTest, KeysAreValidByTheReferenceLanguage)
{
    // French is made current so that it differs from the reference language, English. Validity and
    // text can then disagree: a key found only in English is valid but gives an empty text.
    ASSERT_TRUE(Localisation::SetLanguage(GameLanguage::French));
    const holms::LocalisedString onlyEnglish("ONLY_ENGLISH");
    EXPECT_TRUE(onlyEnglish.IsValid()) << "the reference language has it";
    EXPECT_EQ(onlyEnglish.ToString(), "") << "the current language lacks it";
    EXPECT_EQ(std::string(holms::LocalisedString("GREETING")), "Bonjour");
    EXPECT_FALSE(holms::LocalisedString("MISSING").IsValid());
    EXPECT_FALSE(holms::LocalisedString().IsValid());
    EXPECT_EQ(holms::LocalisedString().ToString(), "");
    EXPECT_EQ(holms::LocalisedString("A"), holms::LocalisedString("A"));
    EXPECT_NE(holms::LocalisedString("A"), holms::LocalisedString("a")) << "ordinal comparison";
    EXPECT_EQ(holms::LocalisedString("A").GetHashCode(), holms::LocalisedString("A").GetHashCode());

    EXPECT_TRUE(holms::LocalisedNounString("LANTERN").IsValid());
    // GREETING exists among the strings, so its failure here shows that the noun lookup does not
    // fall through to them.
    EXPECT_FALSE(holms::LocalisedNounString("GREETING").IsValid()) << "nouns are a table of their own";
    EXPECT_EQ(holms::LocalisedNounString("LANTERN").ToString(), "lanterne");

    holms::PlatformLocalisedString perPlatform;
    // The two lists are read in parallel. The active platform stands second, so the second value,
    // GREETING, is chosen and the first entry is passed over.
    perPlatform.enumList = {holms::DeviceUtils::Platforms::PC, holms::DeviceUtils::ActivePlatform()};
    perPlatform.valueList = {holms::LocalisedString("ONLY_ENGLISH"), holms::LocalisedString("GREETING")};
    EXPECT_EQ(perPlatform.key().Key(), "GREETING");
    EXPECT_EQ(perPlatform.ToString(), "Bonjour");
    EXPECT_TRUE(perPlatform.IsValid());
    EXPECT_FALSE(holms::PlatformLocalisedString().IsValid());
}

TEST_F(LocalisationTest, TablesFallBackToTheReferenceLanguage)
{
    const Localisation* localisation = Localisation::instance();
    ASSERT_NE(localisation, nullptr);
    const holms::LanguageTable* table = localisation->languages.Get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetKeys().size(), 14u);
    EXPECT_EQ(table->GetKeys().front(), "GREETING");
    LogCapture log;
    // No table has Thai, so the reference language is returned in its place together with an
    // error. The result is not null, but its language may differ from the one asked for.
    const holms::Language* dict = table->GetLanguageDict(GameLanguage::Thai);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->language, GameLanguage::English);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Cant find language (Thai)")) << log.Describe();
    EXPECT_FALSE(dict->rightToLeft());
}

TEST_F(LocalisationTest, TimeTextsPickTheirFormatBySize)
{
    using engine::TimeSpan;
    struct Case
    {
        TimeSpan time;
        const char* formatted;
        const char* onlyLeft;
    };
    const auto hm = [](double hours) { return TimeSpan::FromSeconds(hours * 3600.0); };
    // The first column shows two or three units picked by size, the second the largest unit alone.
    // Below ten minutes seconds matter: 9 min 5 s gives "MS 9:5" and "MS 9 5", while 11 min gives
    // "HM 0:11" and "M 11". The fixture's formats name themselves and do not pad, so the chosen
    // format is visible in the result.
    const Case cases[] = {
        {hm(26.0), "DH 1d 2h", "D 1"},
        {hm(24.5), "DHM 1d 0h 30m", "D 1"},
        {hm(24.0), "HM 0:0", "D 1"},
        {hm(2.0), "HM 2:0", "H 2"},
        {TimeSpan::FromSeconds(11 * 60), "HM 0:11", "M 11"},
        {TimeSpan::FromSeconds(9 * 60 + 5), "MS 9:5", "MS 9 5"},
        {TimeSpan::FromSeconds(30), "MS 0:30", "S 30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time.ToString());
        EXPECT_EQ(Localisation::GetFormattedTime(c.time), c.formatted);
        EXPECT_EQ(Localisation::GetFormattedTimeOnlyXLeft(c.time), c.onlyLeft);
    }
    // 3723 s is 3600 + 2 * 60 + 3, so one hour, two minutes and three seconds.
    EXPECT_EQ(Localisation::GetFormattedTimeHoursMinutesSeconds(TimeSpan::FromSeconds(3723)), "1:2:3");
}

TEST_F(LocalisationTest, NewTimeTextsAreNeededWhenAShownComponentChanges)
{
    using engine::TimeSpan;
    struct Case
    {
        double previous;
        double next;
        bool formatted;
        bool clock;
    };
    // Compares what is shown, not the raw times. From 65.0 to 65.4 the whole second stays the
    // same, so nothing is needed. From 65 to 125 the seconds are 5 both times, so the minutes must
    // be compared too. From 599 to 600 the format itself changes to hours and minutes.
    const Case cases[] = {
        {65.0, 65.4, false, false}, {65.0, 66.0, true, true},
        {65.0, 125.0, true, true},  {660.0, 661.0, false, true},  // seconds are not shown from ten minutes on
        {599.0, 600.0, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.next);
        const TimeSpan a = TimeSpan::FromSeconds(c.previous);
        const TimeSpan b = TimeSpan::FromSeconds(c.next);
        EXPECT_EQ(Localisation::NeedNewFormattedtime(a, b), c.formatted);
        EXPECT_EQ(Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(a, b), c.clock);
    }
}

}  // namespace

namespace
{
class ShippedLocalisationTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        // Points at the content folder in the source tree, not at tables written for a test, so a
        // missing or broken entry there fails here.
        engine::ContentFolder::SetRoot(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        // The tests expect English, so the device is set to a language the game does not offer and
        // the choice has to fall to the default.
        engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::Japanese);
    }
};

TEST_F(ShippedLocalisationTest, TheGameStartsInEnglishWithEveryTimeFormat)
{
    // Opened before Init, so that errors logged while loading count in the final check as well.
    LogCapture log;
    Localisation::Init();
    EXPECT_EQ(Localisation::GetLanguage(), GameLanguage::English) << "the default for other devices";
    // A missing format gives an empty text and not a failure on screen, so each key is looked up
    // by name, and the key is printed when it is not found.
    for (const std::string_view key :
         {Localisation::TIME_DAYS_HOURS, Localisation::TIME_DAYS_HOURS_MINS,
          Localisation::TIME_MINTUES_SECONDS, Localisation::TIME_HOURS_MINUTES, Localisation::TIME_ONLY_DAYS,
          Localisation::TIME_ONLY_HOURS, Localisation::TIME_ONLY_MINS, Localisation::TIME_ONLY_MINS_SECS,
          Localisation::TIME_ONLY_SECS, Localisation::UI_TIME_CLOCK_HOURS_MINS_SECS})
    {
        EXPECT_TRUE(Localisation::HasString(std::string(key))) << key;
    }
    // The padding comes from the game's own formats: the same 3723 s gives "1:2:3" with the
    // fixture's. Likewise 545 s is 9 * 60 + 5 and gives "09:05".
    EXPECT_EQ(Localisation::GetFormattedTimeHoursMinutesSeconds(engine::TimeSpan::FromSeconds(3723)),
              "01:02:03");
    EXPECT_EQ(Localisation::GetFormattedTime(engine::TimeSpan::FromSeconds(545)), "09:05");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}

}  // namespace
