#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "platform/GameLanguage.h"
#include "ui/localisation/LocalisedString.h"

namespace holms
{
/// Describes one export of the iOS application's own string files from the language tables. The
/// export itself is editor tooling.
class iOSLocalisationStrings : public engine::DataAsset
{
public:
    /// The name a key is exported under.
    struct StringRemapping
    {
        template <class V>
        void Fields(V& v)
        {
            v("first", first);
            v("second", second);
        }

        LocalisedString first;
        std::string second;
    };

    struct StringReplace
    {
        template <class V>
        void Fields(V& v)
        {
            v("stringToReplace", stringToReplace);
            v("replaceWith", replaceWith);
        }

        std::string stringToReplace;
        std::string replaceWith;
    };

    template <class V>
    void Fields(V& v)
    {
        v("stringFileName", stringFileName);
        v("folder", folder);
        v("strings", strings);
        v("remappings", remappings);
        v("replaceStrings", replaceStrings);
        v("copyLanguageToBase", copyLanguageToBase);
    }

    /// The first remapping's name for the key, else the key itself.
    std::string GetKey(const LocalisedString& key) const;

    std::string stringFileName = "GameStrings.strings";
    /// The project folder the files go to.
    std::string folder;
    std::vector<LocalisedString> strings;
    std::vector<StringRemapping> remappings;
    std::vector<StringReplace> replaceStrings;
    GameLanguage copyLanguageToBase = GameLanguage::Unknown;
};

}  // namespace holms
