#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtils.h"
#include "platform/GameLanguage.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/text/FormatParameters.h"

namespace holms
{
/// Keeps one text widget showing a localised key in the language in use, optionally filled with format
/// parameters, without rich-text tags and with its case changed.
class LocalisedUIText : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("_localisedString", _localisedString);
        v("text", text);
        v("stripRichTextTags", stripRichTextTags);
        v("modifyCase", modifyCase);
    }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    const LocalisedString& localisedString() const { return _localisedString; }
    void localisedString(const LocalisedString& value);
    StringUtils::ModifyCase ModifyCase() const { return modifyCase; }
    /// Rewrites the widget only when the value changes.
    void ModifyCase(StringUtils::ModifyCase value);
    const FormatParameters& formatParamaters() const { return _formatParamaters; }
    void formatParamaters(const FormatParameters& value);

    /// Key and parameters at once; empty parameters clear earlier ones.
    void UpdateFormatted(const LocalisedString& key, const FormatParameters& parameters);
    /// A new key with the parameters kept.
    void UpdateString(const LocalisedString& key);
    /// Writes the text into the widget and lays it out again; nothing for an empty key or no widget.
    void UpdateText();
    /// The text `UpdateText` would write: looked up, stripped of tags, filled with the parameters,
    /// then its case changed (so the parameters keep their tags but change case).
    std::string GetString() const;

    engine::Text* GetText() const { return text.Get(); }

    /// Raised after every rewrite of the widget.
    engine::Event<> OnTextUpdated;

    LocalisedString _localisedString;
    engine::Ref<engine::Text> text;
    bool stripRichTextTags = false;
    StringUtils::ModifyCase modifyCase = StringUtils::ModifyCase::Original;
    FormatParameters _formatParamaters;

private:
    void HandleLanguageDidChange(GameLanguage language);
};

}  // namespace holms
