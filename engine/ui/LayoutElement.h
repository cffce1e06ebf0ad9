#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// Sizes a UI element asks its layout group for. The engine does no layout headless; the values are
/// what the game set. A negative value means "not set".
class LayoutElement : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
    }

    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
