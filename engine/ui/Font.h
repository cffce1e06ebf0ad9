#pragma once

#include "engine/content/DataAsset.h"

namespace engine
{
/// A font for UI texts. Headless, glyphs are not read from a font file: every character is a box as
/// wide as `characterWidth` times the font size and as high as the font size, so layouts are exact and
/// the same on every machine.
class Font final : public DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("characterWidth", characterWidth);
    }

    /// A character's advance as a fraction of the font size.
    float characterWidth = 0.5f;
};

}  // namespace engine
