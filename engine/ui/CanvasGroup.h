#pragma once

#include "engine/core/Component.h"

namespace engine
{
/// Fades and gates a part of the UI as a whole. Nothing is drawn headless; the values are what the
/// game set, for the UI stand-in and tests to read.
class CanvasGroup final : public Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }

    /// 0 (invisible) to 1 (opaque).
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
