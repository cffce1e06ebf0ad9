#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace holms
{
/// Shows the scrub input as the level input manager sees it, every frame: the mapped axis, the
/// multiplied input and the input speed, each 0 without its source.
class DebugInputTextGUI : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("text", text);
    }

    engine::Ref<engine::Text> text;

    static constexpr const char* FormatText =
        "Raw Speed: {0:N3}\nMultiplied Speed: {1:N3}\nInput Speed: {2:N3}";
};

}  // namespace holms
