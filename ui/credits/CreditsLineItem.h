#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "foundation/text/StringUtils.h"
#include "platform/GameLanguage.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/text/UIFormatMultiLabel.h"

namespace holms
{
/// One line of the credits: its labels filled with localised names, kept in the language in use.
class CreditsLineItem : public engine::Behaviour
{
public:
    /// Follows language changes and writes the text.
    void Start() override;
    void OnDestroy() override;

    /// The labels take the safe list as parameters, then `changeCase`.
    void UpdateText();
    /// Each entry's text in the language in use when the table has its key, else the key itself.
    std::vector<std::string> GetSafeList() const;
    /// Editor building: one entry per text. A two-label item whose second label joins two names
    /// (`DoubleString`) shows one name when given only one after the first (a blank third counts as
    /// none).
    void ApplyLabels(const std::vector<std::string>& text);

    template <class V>
    void Fields(V& v)
    {
        v("stringList", stringList);
        v("labels", labels);
        v("changeCase", changeCase);
    }

    static constexpr const char* DoubleString = "{1} / {2}";
    static constexpr const char* SingleString = "{1}";

    std::vector<LocalisedString> stringList;
    UIFormatMultiLabel labels;
    StringUtils::ModifyCase changeCase = StringUtils::ModifyCase::Original;

private:
    void HandleLanguageDidChange(GameLanguage language);

    bool subscribed = false;
};

}  // namespace holms
