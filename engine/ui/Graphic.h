#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine
{
/// A drawn UI element (a panel, an image) with its tint. Nothing is drawn headless; the colour is what
/// the game set.
class Graphic : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    /// Blends the tint towards `target` over `duration` seconds. Nothing is drawn headless, so the end
    /// colour is taken at once and the request is kept for tests (`lastCrossFade`). Without `useAlpha`
    /// the alpha is kept; without `useRGB` the colour channels are.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true)
    {
        lastCrossFade = {target, duration, ignoreTimeScale};
        if (useRGB)
        {
            color.r = target.r;
            color.g = target.g;
            color.b = target.b;
        }
        if (useAlpha)
            color.a = target.a;
    }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
    {
        CrossFadeColor(Color(color.r, color.g, color.b, alpha), duration, ignoreTimeScale, true, false);
    }

    struct CrossFade
    {
        Color target;
        float duration = 0.0f;
        bool ignoreTimeScale = false;
    };

    Color color = Color::White();
    CrossFade lastCrossFade;
    /// Whether the graphic takes pointer hits. The stand-in does no hit testing; the flag is what the
    /// game asked for.
    bool raycastTarget = true;
    /// The material the element is drawn with; none means the UI's default.
    Ref<Material> material;
};

}  // namespace engine
