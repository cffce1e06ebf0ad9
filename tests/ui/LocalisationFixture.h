/*
 * Builds the localised world that derived tests run in. SetUp writes the language assets first,
 * then the tables that list them by resource path, then the one localisation asset that names the
 * tables, and the two JSON-building helpers do the splicing. Nothing here loads those assets, so a
 * test may rewrite the localisation asset before it first asks for the localisation. The
 * preference store is open from SetUp to TearDown.
 */
#pragma once

// A test world with a content folder holding a small localisation: English (the reference language),
// French and Brazilian Portuguese strings, a noun table in English and French, and an enabled list
// that also names German, which has no table. Preferences live in a folder of the test's own.

#include <string>

#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/foundation/ContentFolderFixture.h"

class LocalisationTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        // The store sits inside the content folder that the base fixture provides, so it is opened
        // after the base SetUp and closed before the base TearDown.
        engine::PlayerPrefs::Open(folder / "prefs");
        UseDeviceLanguage(engine::SystemLanguage::English);
        // Keys and values pair up by position: COUNT, the fourth key, gets "{0} of {1}". In the
        // time texts {0} is hours, {1} minutes, {2} seconds and {3} days, and the leading letters
        // show which format was picked. A key added in the middle needs its value at the same
        // place.
        WriteLanguage(
            "Loc/Strings_English", "English",
            R"("GREETING", "ONLY_ENGLISH", "TAGGED", "COUNT", "TIME_DAYS_HOURS", "TIME_DAYS_HOURS_MINS",
                         "TIME_MINUTES_SECONDS", "TIME_HOURS_MINUTES", "TIME_ONLY_DAYS", "TIME_ONLY_HOURS",
                         "TIME_ONLY_MINS", "TIME_ONLY_MINS_SECS", "TIME_ONLY_SECS",
                         "UI_TIME_CLOCK_HOURS_MINS_SECS")",
            R"("Hello", "Only here", "<b>Bold</b> {0}", "{0} of {1}", "DH {3}d {0}h", "DHM {3}d {0}h {1}m",
                         "MS {1}:{2}", "HM {0}:{1}", "D {3}", "H {0}", "M {1}", "MS {1} {2}", "S {2}",
                         "{0}:{1}:{2}")");
        // ONLY_ENGLISH and the time keys are left out on purpose, so tests can see what a key
        // known only to the reference language gives in French.
        WriteLanguage("Loc/Strings_French", "French", R"("GREETING", "TAGGED", "COUNT")",
                      R"("Bonjour", "<i>Gras</i> {0}", "{0} sur {1}")");
        WriteLanguage("Loc/Strings_Brazil", "PortugueseBrazil", R"("GREETING")", R"("Olá")");
        WriteLanguage("Loc/Nouns_English", "English", R"("LANTERN")", R"("lantern")");
        WriteLanguage("Loc/Nouns_French", "French", R"("LANTERN")", R"("lanterne")");
        WriteResource("Loc/Strings.asset.json",
                      R"({"type": "LanguageTable", "fields": {"languages": ["Loc/Strings_English",
                         "Loc/Strings_French", "Loc/Strings_Brazil"]}})");
        WriteResource("Loc/Nouns.asset.json",
                      R"({"type": "LanguageTable", "fields": {"languages": ["Loc/Nouns_English",
                         "Loc/Nouns_French"]}})");
        // German and ChineseSimplified are enabled without any strings written for them.
        WriteLocalisation(R"("English", "French", "PortugueseBrazil", "German", "ChineseSimplified")",
                          "English", true);
    }

    /// A desktop device speaking that language.
    static void UseDeviceLanguage(engine::SystemLanguage language)
    {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::SystemInfo::SetSystemLanguage(language);
    }

    void TearDown() override
    {
        engine::PlayerPrefs::Close();
        ContentFolderTest::TearDown();
    }

    // `keys` and `values` go between the JSON brackets as they stand, so each must be a
    // comma-separated run of quoted strings, equal in number and order. Nothing is escaped here.
    void WriteLanguage(const std::string& path, const std::string& language, const std::string& keys,
                       const std::string& values) const
    {
        WriteResource(path + ".asset.json", R"({"type": "Language", "fields": {"language": ")" + language +
                                                R"(", "db": {"keys": [)" + keys + R"(], "values": [)" +
                                                values + "]}}}");
    }

    /// Rewrites the asset; takes effect on the next load.
    void WriteLocalisation(const std::string& enabled, const std::string& defaultLanguage,
                           bool withNouns) const
    {
        // `enabled` is spliced in with its own quotes, while `defaultLanguage` is passed bare and
        // quoted here. Without nouns the field becomes a JSON null, not the string "null".
        WriteResource(
            "Localisation.asset.json",
            R"({"type": "Localisation", "fields": {"enabledLanguages": [)" + enabled +
                R"(], "defaultLanguage": ")" + defaultLanguage +
                R"(", "languages": "Loc/Strings", "languageNouns": )" +
                (withNouns ? std::string(R"("Loc/Nouns")") : std::string("null")) +
                R"(, "icons": [{"languageCode": "en", "localName": "English", "language": "English"},
                             {"languageCode": "fr", "localName": "Français", "language": "French"}]}})");
    }
};
