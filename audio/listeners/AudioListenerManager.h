#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioListener;
}

namespace holms
{
class GameCamera;
class MimicTransform;

/// Keeps the audio listener on the game camera's listener point: each game camera that is added
/// becomes the listener's target, and a camera that goes takes the target with it.
class AudioListenerManager : public engine::Behaviour
{
public:
    /// Fills the fields left unset from its own object (adding the components when missing), then
    /// follows the game cameras.
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("audioListener", audioListener);
        v("mimicTransform", mimicTransform);
    }

    engine::Ref<engine::AudioListener> audioListener;
    engine::Ref<MimicTransform> mimicTransform;

private:
    void OnGameCameraAdded(GameCamera* camera);
    void OnGameCameraRemoved(GameCamera* camera);
};

}  // namespace holms
