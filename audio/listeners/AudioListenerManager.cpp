/*
 * Steers one audio listener by giving a MimicTransform the listener point of the game camera added
 * last. Awake settles both component references before it subscribes to the two static camera
 * events, and OnDestroy takes the subscriptions back. The two event handlers work together only
 * through the mimic's target.
 */
#include "audio/listeners/AudioListenerManager.h"

#include "camera/rig/GameCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
namespace
{
template <class T>
T* OwnOrAdded(engine::GameObject* object)
{
    T* found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}
}  // namespace

void AudioListenerManager::Awake()
{
    if (!audioListener.Get())
        audioListener.Reset(OwnOrAdded<engine::AudioListener>(GetGameObject()));
    if (!mimicTransform.Get())
        mimicTransform.Reset(OwnOrAdded<MimicTransform>(GetGameObject()));
    GameCamera::OnGameCameraAdded.Add(this, &AudioListenerManager::OnGameCameraAdded);
    GameCamera::OnGameCameraRemoved.Add(this, &AudioListenerManager::OnGameCameraRemoved);
}

void AudioListenerManager::OnDestroy()
{
    GameCamera::OnGameCameraAdded.Remove(this, &AudioListenerManager::OnGameCameraAdded);
    GameCamera::OnGameCameraRemoved.Remove(this, &AudioListenerManager::OnGameCameraRemoved);
}

void AudioListenerManager::OnGameCameraAdded(GameCamera* camera)
{
    if (MimicTransform* mimic = mimicTransform.Get(); mimic && camera)
        mimic->target.Reset(camera->audioListener());
}

// Clears the target only if it is still this camera's point. When camera B is added before camera
// A goes, the target is already B's and A's removal leaves it alone.
void AudioListenerManager::OnGameCameraRemoved(GameCamera* camera)
{
    MimicTransform* mimic = mimicTransform.Get();
    if (mimic && camera && mimic->target.Get() == camera->audioListener())
        mimic->target.Reset();
}

}  // namespace holms
