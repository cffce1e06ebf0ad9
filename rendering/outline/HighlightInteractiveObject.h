#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Highlighter.h"

namespace holms
{
/// Keeps its object's highlighter glowing in a colour between `onColour` and `offColor` by `fade`.
class HighlightInteractiveObject : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("onColour", onColour);
        v("offColor", offColor);
        v("fade", fade);
    }

    engine::Color onColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color offColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fade = 0.0f;

private:
    engine::Ref<engine::Highlighter> _highlight;
};

}  // namespace holms
