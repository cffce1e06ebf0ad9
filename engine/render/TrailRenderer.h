#pragma once

#include "engine/render/Renderer.h"

namespace engine
{
/// A trail left behind a moving object. Headless it draws nothing; it counts how often its trail was
/// cleared, so that a caller can see it asked.
class TrailRenderer : public Renderer
{
public:
    /// Forgets the trail so far.
    void Clear() { ++clearCount; }
    int GetClearCount() const { return clearCount; }

    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("time", time);
        v("widthMultiplier", widthMultiplier);
    }

    /// Seconds a trail point lives.
    float time = 5.0f;
    /// Scales the trail's width as a whole.
    float widthMultiplier = 1.0f;

private:
    int clearCount = 0;
};

}  // namespace engine
