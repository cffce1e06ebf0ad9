#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"

namespace holms
{
/// Clicks a UI button when a key or a named engine input button goes down.
class ButtonRespondsToKeypress : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("virtualButton", virtualButton);
        v("key", key);
    }

    engine::Ref<engine::Button> button;
    /// Name of an engine input button; empty for none.
    std::string virtualButton;
    /// `None` for no key.
    engine::KeyCode key = engine::KeyCode::None;
};

}  // namespace holms
