#pragma once

#include "engine/core/Behaviour.h"
#include "input/InputManager.h"

namespace holms
{
/// Lets animation events block and unblock input with one configured reason.
class AnimationInputBlocking : public engine::Behaviour
{
public:
    /// Nothing (with a logged warning) when the scene has no input manager.
    void BlockInput();
    void UnblockInput();

    template <class V>
    void Fields(V& v)
    {
        v("blockReason", blockReason);
    }

    InputManager::BlockReason blockReason = InputManager::BlockReason::NONE;
};

}  // namespace holms
