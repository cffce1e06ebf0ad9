#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class PressAndHoldButton;

/// The finale snapshot's resolve button: input, blocked for the finale's opening, is given back once the
/// scene makes the button usable, and taken again when the hold completes; the rest is scene content.
class FinaleSnapshotStateControl : public engine::Behaviour
{
public:
    /// Takes the button on its own object when none is set and listens to its completion.
    void Start() override;
    /// Once: unblocks interaction when the button has been switched interactable.
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("didInit", didInit);
    }

    engine::Ref<PressAndHoldButton> button;
    bool didInit = false;

private:
    void OnComplete(PressAndHoldButton* pressed, float heldSeconds);

    engine::Ref<PressAndHoldButton> listenedButton;
};

}  // namespace holms
