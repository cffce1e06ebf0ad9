/*
 * Polls the act on every update and hands the resulting on or off state to its target, so it needs
 * no subscription to act changes.
 */
#include "flow/levels/ActivateInAct.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "flow/levels/ActManager.h"

namespace holms
{
void ActivateInAct::Start()
{
    if (!target.activated())
        target.SetTarget(dynamic_cast<engine::Component*>(GetComponent<IActivated>()));
}

void ActivateInAct::Update()
{
    bool on = activatedInEditMode;
    if (engine::Application::IsPlaying())
    {
        const ActManager* acts = ActManager::instance();
        // An empty act list keeps the target off throughout play.
        on = acts &&
             std::find(actsEnabledIn.begin(), actsEnabledIn.end(), acts->currentAct()) != actsEnabledIn.end();
    }
    target.SetIsActivated(on);
}

}  // namespace holms
