/*
 * Brackets the finale's button with input blocking: the interaction block is lifted once, when the
 * button becomes interactable, and put back when the hold completes. Start and destruction manage
 * the completion listener.
 */
#include "flow/constellation/FinaleSnapshotStateControl.h"

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
void FinaleSnapshotStateControl::Start()
{
    if (!button)
        button = GetGameObject()->GetComponent<PressAndHoldButton>();
    if (PressAndHoldButton* own = button.Get())
    {
        own->onComplete().Add(this, &FinaleSnapshotStateControl::OnComplete);
        // Keeps the button subscribed to, so destruction removes the handler from that one even if
        // the button field changes.
        listenedButton = own;
    }
}

void FinaleSnapshotStateControl::Update()
{
    if (didInit)
        return;
    PressAndHoldButton* own = button.Get();
    // The button's own switch, which the scene turns on: its blocked-input test would wait for itself.
    if (!own || !own->engine::Selectable::IsInteractable())
        return;
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::INTERACTION);
    // Set even when there is no input manager, so the unblock is not tried again and cannot undo
    // the block made on completion.
    didInit = true;
}

void FinaleSnapshotStateControl::OnDestroy()
{
    if (PressAndHoldButton* own = listenedButton.Get())
        own->onComplete().Remove(this, &FinaleSnapshotStateControl::OnComplete);
    listenedButton.Reset();
}

void FinaleSnapshotStateControl::OnComplete(PressAndHoldButton* /*pressed*/, float /*heldSeconds*/)
{
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::INTERACTION);
}

}  // namespace holms
