/*
 * Chooses the game's language, switches the tables to it and serves their texts, including
 * formatted times. `OnInit` takes the stored or device language and falls back to the default;
 * both attempts go through `SetLang`, which checks, switches and then announces. Storing the
 * player's choice is a separate step, so a lasting change needs both `SetLang` and the
 * `SelectedLanguage` setter. The static lookups go through `instance()` and then the string or
 * noun table, and each stage may be absent.
 */
#include "ui/localisation/Localisation.h"

#include <algorithm>

#include "engine/content/EnumNames.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtils.h"
#include "platform/DeviceUtils.h"

namespace holms
{
namespace
{
// The event is static and outlives any one asset, so its subscribers are cleared by an engine
// reset hook, registered when this constant is initialised.
const int kResetHook = engine::Engine::AddResetHook([] { Localisation::OnLanguageDidChange.Clear(); });

std::string NameOf(GameLanguage language)
{
    return std::string(engine::EnumToName(language));
}

// Languages without a code of their own share "en" and would read back as English; they are stored by
// their lower-case name instead, which no code collides with.
std::string StoredCodeOf(GameLanguage language)
{
    const std::string code = engine::ToLowerInvariant(DeviceUtils::GetLanguageCode(language));
    // The code is stored only if it reads back as the same language; otherwise the name is used.
    if (DeviceUtils::GetSystemLanguage(code) == language)
        return code;
    return engine::ToLowerInvariant(NameOf(language));
}

GameLanguage StoredLanguageOf(const std::string& stored)
{
    const std::string lowered = engine::ToLowerInvariant(stored);
    // Names are tried before codes, the reverse of `StoredCodeOf`, because a name may not be a
    // valid code. The loop takes `PortugueseBrazil` as the highest value: a language numbered
    // above it would not be found by name.
    for (int32_t value = 0; value <= static_cast<int32_t>(GameLanguage::PortugueseBrazil); ++value)
    {
        const auto language = static_cast<GameLanguage>(value);
        if (language != GameLanguage::Unknown && engine::ToLowerInvariant(NameOf(language)) == lowered)
            return language;
    }
    return DeviceUtils::GetSystemLanguage(stored);
}

std::string FormatTime(std::string_view key, engine::TimeSpan time)
{
    // The order of the arguments is a contract with the translated texts, which pick numbers by
    // index. Each format gets all four and uses what it needs.
    return engine::Format(Localisation::GetString(std::string(key)), time.GetHours(), time.GetMinutes(),
                          time.GetSeconds(), time.GetDays());
}
}  // namespace

void Localisation::OnInit()
{
    (void)kResetHook;
    const GameLanguage current = GetCurrentLanguage();
    if (SetLang(current))
        return;
    if (SetLang(defaultLanguage))
        return;
    engine::LogError("No language available. System [" + NameOf(current) + "] and [" +
                     NameOf(defaultLanguage) + "] do not exist.");
}

bool Localisation::SetLang(GameLanguage lang)
{
    // Converted before the check below, so `enabledLanguages` has to list `ChineseSimplified` for
    // either value to work.
    if (lang == GameLanguage::Chinese)
        lang = GameLanguage::ChineseSimplified;
    if (!IsLangEnabled(lang))
    {
        engine::LogWarning("Cannot set language to : " + NameOf(lang) + " because it hasn't been enabled",
                           this);
        return false;
    }
    LanguageTable* strings = languages.Get();
    // The string table decides: if it lacks the language, the method stops before the noun table
    // or any subscriber is touched.
    if (!strings || !strings->SetLang(lang))
        return false;
    // The result is ignored because nouns are optional; a noun table without this language keeps
    // its previous one.
    if (LanguageTable* nouns = languageNouns.Get())
        nouns->SetLang(lang);
    engine::LogMessage("Localisation.SetLang(" + NameOf(lang) + ")", this);
    // Raised last, so handlers that fetch texts already get the new language.
    OnLanguageDidChange.Raise(lang);
    return true;
}

bool Localisation::SetLanguage(GameLanguage lang)
{
    Localisation* localisation = instance();
    return localisation && localisation->SetLang(lang);
}

GameLanguage Localisation::GetLanguage()
{
    const Localisation* localisation = instance();
    const LanguageTable* strings = localisation ? localisation->languages.Get() : nullptr;
    return strings ? strings->GetCurrentLanguage() : GameLanguage::Unknown;
}

// This is the language wanted, not necessarily the one in use: after `OnInit` falls back to the
// default, `GetLanguage` returns the default and this still returns the first wish.
GameLanguage Localisation::GetCurrentLanguage()
{
    const GameLanguage selected = SelectedLanguage();
    return selected == GameLanguage::Unknown ? DeviceUtils::GetCurrentLanguage() : selected;
}

GameLanguage Localisation::SelectedLanguage()
{
    const std::string stored = engine::PlayerPrefs::GetString(SELECTED_LOCALISATION, "");
    return stored.empty() ? GameLanguage::Unknown : StoredLanguageOf(stored);
}

void Localisation::SelectedLanguage(GameLanguage language)
{
    // `Unknown` is stored as empty text, which the getter reads back as following the device.
    engine::PlayerPrefs::SetString(
        SELECTED_LOCALISATION, language == GameLanguage::Unknown ? std::string() : StoredCodeOf(language));
}

std::string Localisation::GetLanguageCode()
{
    return DeviceUtils::GetLanguageCode(GetLanguage());
}

bool Localisation::IsLangEnabled(GameLanguage lang) const
{
    return std::find(enabledLanguages.begin(), enabledLanguages.end(), lang) != enabledLanguages.end();
}

GameLanguage Localisation::GetNextEnabledLanguage(GameLanguage lang) const
{
    // With `Arabic` and `PortugueseBrazil` enabled, `Arabic` gives `PortugueseBrazil`, which gives
    // `Unknown`, and a language not listed gives `Arabic`. There is no wrap-around, so a caller
    // can walk the list and stop at `Unknown`.
    const auto found = std::find(enabledLanguages.begin(), enabledLanguages.end(), lang);
    if (found == enabledLanguages.end())
        return enabledLanguages.empty() ? GameLanguage::Unknown : enabledLanguages.front();
    const auto next = std::next(found);
    return next == enabledLanguages.end() ? GameLanguage::Unknown : *next;
}

std::string Localisation::GetString(const std::string& key)
{
    const Localisation* localisation = instance();
    return localisation ? localisation->Get(key) : std::string();
}

std::string Localisation::Get(const std::string& key) const
{
    const LanguageTable* strings = languages.Get();
    return strings ? strings->Get(key) : std::string();
}

std::string Localisation::GetNounString(const std::string& key)
{
    const Localisation* localisation = instance();
    return localisation ? localisation->GetNoun(key) : std::string();
}

std::string Localisation::GetNoun(const std::string& key) const
{
    const LanguageTable* nouns = languageNouns.Get();
    return nouns ? nouns->Get(key) : std::string();
}

bool Localisation::HasString(const std::string& key)
{
    const Localisation* localisation = instance();
    const LanguageTable* strings = localisation ? localisation->languages.Get() : nullptr;
    return strings && strings->HasKey(key);
}

bool Localisation::HasNounString(const std::string& key)
{
    const Localisation* localisation = instance();
    const LanguageTable* nouns = localisation ? localisation->languageNouns.Get() : nullptr;
    return nouns && nouns->HasKey(key);
}

const LanguageIcon* Localisation::GetIcon(GameLanguage language) const
{
    for (const LanguageIcon& icon : icons)
    {
        if (icon.language == language)
            return &icon;
    }
    return nullptr;
}

std::string Localisation::GetFormattedTime(engine::TimeSpan time)
{
    // Totals choose the format, while `FormatTime` fills in the separate parts. 26 hours takes
    // days and hours, 24 and a half hours adds minutes, 9 minutes 59 seconds takes minutes and
    // seconds, and 3 hours takes hours and minutes. The test for 25 has to precede the one for 24,
    // or it would never be reached.
    const double hours = time.GetTotalHours();
    if (hours > 25.0)
        return FormatTime(TIME_DAYS_HOURS, time);
    if (hours > 24.0)
        return FormatTime(TIME_DAYS_HOURS_MINS, time);
    if (time.GetTotalMinutes() < 10.0)
        return FormatTime(TIME_MINTUES_SECONDS, time);
    return FormatTime(TIME_HOURS_MINUTES, time);
}

std::string Localisation::GetFormattedTimeOnlyXLeft(engine::TimeSpan time)
{
    // Tested from the largest unit down, so each test can assume the longer spans are gone: 36
    // hours shows days, 90 minutes hours, 15 minutes minutes, 5 minutes minutes with seconds, and
    // 30 seconds seconds. Exactly 10 minutes still shows seconds.
    const double hours = time.GetTotalHours();
    const double minutes = time.GetTotalMinutes();
    if (hours >= 24.0)
        return FormatTime(TIME_ONLY_DAYS, time);
    if (hours >= 1.0)
        return FormatTime(TIME_ONLY_HOURS, time);
    if (minutes > 10.0)
        return FormatTime(TIME_ONLY_MINS, time);
    if (minutes > 1.0)
        return FormatTime(TIME_ONLY_MINS_SECS, time);
    return FormatTime(TIME_ONLY_SECS, time);
}

std::string Localisation::GetFormattedTimeHoursMinutesSeconds(engine::TimeSpan time)
{
    return FormatTime(UI_TIME_CLOCK_HOURS_MINS_SECS, time);
}

bool Localisation::NeedNewFormattedtime(engine::TimeSpan previous, engine::TimeSpan next)
{
    if (previous.GetDays() != next.GetDays() || previous.GetHours() != next.GetHours() ||
        previous.GetMinutes() != next.GetMinutes())
        return true;
    // Mirrors the 10-minute limit in `GetFormattedTime`, above which seconds are not shown, and
    // must change with it. Going from 12:30 to 12:29 needs no new text, but 9:30 to 9:29 does. A
    // step across the limit changes the minutes and has already returned true.
    if (previous.GetTotalMinutes() >= 10.0 && next.GetTotalMinutes() >= 10.0)
        return false;
    return previous.GetSeconds() != next.GetSeconds();
}

bool Localisation::NeedNewFormattedTimeForHoursMinutesSeconds(engine::TimeSpan previous,
                                                              engine::TimeSpan next)
{
    // Seconds count here however long the span is, so 2:00:05 to 2:00:04 asks for new text, unlike
    // in `NeedNewFormattedtime`.
    return previous.GetHours() != next.GetHours() || previous.GetMinutes() != next.GetMinutes() ||
           previous.GetSeconds() != next.GetSeconds();
}

}  // namespace holms
