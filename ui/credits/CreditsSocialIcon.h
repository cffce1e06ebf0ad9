#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace holms
{
/// A credits line with a social-network icon picked by what its text contains.
class CreditsSocialIcon : public engine::Behaviour
{
public:
    struct Match
    {
        template <class V>
        void Fields(V& v)
        {
            v("contains", contains);
            v("sprite", sprite);
        }

        /// Lower case.
        std::string contains;
        engine::Ref<engine::Sprite> sprite;
    };

    /// The sprite of the first match whose text occurs in the lower-cased line; null when none does.
    engine::Sprite* Get(std::string_view line) const;

    template <class V>
    void Fields(V& v)
    {
        v("text", text);
        v("icon", icon);
        v("matches", matches);
    }

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
    std::vector<Match> matches;
};

}  // namespace holms
