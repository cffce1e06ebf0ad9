#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/behaviours/SingletonResource.h"

namespace holms
{
/// The notch mask of the iPhone X's screen size: an overlay image with a portrait and a landscape
/// picture. Nothing in this build shows it.
class IPhoneXMasking : public SingletonResource<IPhoneXMasking>
{
public:
    static constexpr int iphoneXWidth = 1125;
    static constexpr int iphoneXHeight = 2436;

    /// The pair is the iPhone X's screen size either way round.
    static bool IsIPhoneXRes(int resA, int resB)
    {
        return (resA == iphoneXWidth && resB == iphoneXHeight) ||
               (resA == iphoneXHeight && resB == iphoneXWidth);
    }

    template <class V>
    void Fields(V& v)
    {
        v("overlay", overlay);
        v("portrait", portrait);
        v("landscape", landscape);
        v("flipped", flipped);
    }

    engine::Ref<engine::Image> overlay;
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> landscape;
    bool flipped = false;
};

}  // namespace holms
