#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace holms
{
class RumbleFile;
class RumbleManager;

/// Marks a menu button's clicks with one of the rumble manager's menu rumbles, listening from start.
class ButtonRumble : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
    }

    engine::Ref<engine::Button> button;

protected:
    using FileOfManager = engine::Ref<RumbleFile> RumbleManager::*;
    explicit ButtonRumble(FileOfManager file) : file(file) {}

private:
    void OnClick();

    FileOfManager file;
};

/// Submit buttons: the manager's `menuSubmit`.
class ButtonSubmitRumble : public ButtonRumble
{
public:
    ButtonSubmitRumble();
};

/// Cancel and back buttons: the manager's `menuCancel`.
class ButtonCancelRumble : public ButtonRumble
{
public:
    ButtonCancelRumble();
};

}  // namespace holms
