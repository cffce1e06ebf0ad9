#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/text/TimeSpan.h"
#include "foundation/behaviours/SingletonDataAsset.h"
#include "platform/GameLanguage.h"
#include "ui/localisation/LanguageIcon.h"
#include "ui/localisation/LanguageTable.h"

namespace holms
{
/// The game's languages and texts: which languages it offers, the string table and the optional noun
/// table, and the language in use. Loaded on first use; the language is chosen then (the player's
/// stored choice, else the device's language, else the default) and every switch is announced through
/// `OnLanguageDidChange`. The static operations answer neutrally (empty text, `Unknown`) when there is
/// no asset.
class Localisation : public SingletonDataAsset<Localisation>
{
public:
    static constexpr std::string_view TIME_DAYS_HOURS = "TIME_DAYS_HOURS";
    static constexpr std::string_view TIME_DAYS_HOURS_MINS = "TIME_DAYS_HOURS_MINS";
    static constexpr std::string_view TIME_MINTUES_SECONDS = "TIME_MINUTES_SECONDS";
    static constexpr std::string_view TIME_HOURS_MINUTES = "TIME_HOURS_MINUTES";
    static constexpr std::string_view TIME_ONLY_DAYS = "TIME_ONLY_DAYS";
    static constexpr std::string_view TIME_ONLY_HOURS = "TIME_ONLY_HOURS";
    static constexpr std::string_view TIME_ONLY_MINS = "TIME_ONLY_MINS";
    static constexpr std::string_view TIME_ONLY_MINS_SECS = "TIME_ONLY_MINS_SECS";
    static constexpr std::string_view TIME_ONLY_SECS = "TIME_ONLY_SECS";
    static constexpr std::string_view UI_TIME_CLOCK_HOURS_MINS_SECS = "UI_TIME_CLOCK_HOURS_MINS_SECS";
    /// The preference holding the player's choice: empty follows the device.
    static constexpr std::string_view SELECTED_LOCALISATION = "SELECTED_LOCALISATION";

    template <class V>
    void Fields(V& v)
    {
        v("enabledLanguages", enabledLanguages);
        v("defaultLanguage", defaultLanguage);
        v("languages", languages);
        v("languageNouns", languageNouns);
        v("icons", icons);
    }

    /// Chooses the language: the current one (`GetCurrentLanguage`), else the default.
    void OnInit() override;

    /// Switches both tables to an enabled language (`Chinese` means `ChineseSimplified`) and announces
    /// it. False, with nothing changed, when the language is not enabled (a warning) or the string
    /// table lacks it. The choice is not stored.
    bool SetLang(GameLanguage lang);
    static bool SetLanguage(GameLanguage lang);

    /// The language of the string table in use.
    static GameLanguage GetLanguage();
    /// The player's choice, or the device's language when there is none.
    static GameLanguage GetCurrentLanguage();
    /// The player's stored choice; `Unknown` when the device's language is followed. Setting it stores
    /// it and switches nothing.
    static GameLanguage SelectedLanguage();
    static void SelectedLanguage(GameLanguage language);
    /// The code of the language in use.
    static std::string GetLanguageCode();

    bool IsLangEnabled(GameLanguage lang) const;
    /// The enabled language after `lang`: `Unknown` after the last, the first for one not enabled.
    GameLanguage GetNextEnabledLanguage(GameLanguage lang) const;

    /// The key's text in the language in use; the empty string when it is absent.
    static std::string GetString(const std::string& key);
    std::string Get(const std::string& key) const;
    static std::string GetNounString(const std::string& key);
    std::string GetNoun(const std::string& key) const;
    /// Whether the reference language of the table has the key.
    static bool HasString(const std::string& key);
    static bool HasNounString(const std::string& key);

    /// The first icon of the language; null when there is none.
    const LanguageIcon* GetIcon(GameLanguage language) const;
    LanguageTable* GetNouns() const { return languageNouns.Get(); }

    /// Texts of a span of time from the table's time formats, filled with {0} hours, {1} minutes,
    /// {2} seconds and {3} days.
    static std::string GetFormattedTime(engine::TimeSpan time);
    static std::string GetFormattedTimeOnlyXLeft(engine::TimeSpan time);
    static std::string GetFormattedTimeHoursMinutesSeconds(engine::TimeSpan time);
    /// Whether the text of `GetFormattedTime` can differ between the two spans.
    static bool NeedNewFormattedtime(engine::TimeSpan previous, engine::TimeSpan next);
    static bool NeedNewFormattedTimeForHoursMinutesSeconds(engine::TimeSpan previous, engine::TimeSpan next);

    /// Raised with the new language after every switch, inside `SetLang`.
    static inline engine::Event<GameLanguage> OnLanguageDidChange;

    std::vector<GameLanguage> enabledLanguages;
    GameLanguage defaultLanguage = GameLanguage::Unknown;
    engine::Ref<LanguageTable> languages;
    engine::Ref<LanguageTable> languageNouns;
    std::vector<LanguageIcon> icons;
};

}  // namespace holms
