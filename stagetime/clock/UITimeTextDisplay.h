#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Shows a clock on screen: its short time text and its raw seconds, through a composite format.
class UITimeTextDisplay : public engine::Behaviour
{
public:
    /// Takes the text on its own object when none is set.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("text", text);
        v("timeType", timeType);
        v("format", format);
    }

    engine::Ref<engine::Text> text;
    TimeType timeType = TimeType::StageTime;
    /// {0}: the short time text; {1}: the clock's seconds.
    std::string format = "{0} ({1:00.00})";
};

}  // namespace holms
