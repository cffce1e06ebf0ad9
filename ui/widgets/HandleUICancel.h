#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace engine
{
class GameObject;
}

namespace holms
{
/// Raises its events when a UI cancel is sent to its own object (the cancel's event data is the
/// object it was sent to).
class HandleUICancel : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    engine::Event<engine::GameObject*> OnCancelPressedWithEvent;
    engine::Event<> OnCancelPressed;

private:
    void OnUICancel(engine::GameObject* target);
};

}  // namespace holms
