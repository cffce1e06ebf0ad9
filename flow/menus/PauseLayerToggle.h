#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Moves objects to another render layer while the game is paused, a few frames after the pause and
/// the resume.
class PauseLayerToggle : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("objects", objects);
        v("normalLayer", normalLayer);
        v("pausedLayer", pausedLayer);
        v("pauseDelay", pauseDelay);
        v("unpauseDelay", unpauseDelay);
    }

    std::vector<engine::Ref<engine::GameObject>> objects;
    int normalLayer = 0;
    int pausedLayer = 0;
    /// Frames after the pause; 0 or less at once.
    int pauseDelay = 0;
    /// Frames after the resume; 0 or less at once.
    int unpauseDelay = 1;

private:
    void OnGamePaused();
    void OnGameUnpaused();
    void SetLayer(int layer);

    bool started = false;
};

}  // namespace holms
