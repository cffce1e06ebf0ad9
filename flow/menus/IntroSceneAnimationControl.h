#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/GameStateManager.h"

namespace holms
{
/// Keeps its behaviours enabled only while the intro cinematic plays, from when it wakes and at every
/// game-state change.
class IntroSceneAnimationControl : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("enableForIntro", enableForIntro);
    }

    std::vector<engine::Ref<engine::Behaviour>> enableForIntro;

private:
    void OnStateChanged(GameStateManager::State state);

    bool subscribed = false;
};

}  // namespace holms
