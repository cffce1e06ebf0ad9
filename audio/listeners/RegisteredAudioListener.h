#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioListener;
}

namespace holms
{
/// A one-deep stack of live listeners: when created, its listener takes over from the current one
/// (which is disabled and remembered); when destroyed, the remembered one comes back. Only one earlier
/// listener is remembered.
class RegisteredAudioListener : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("mine", mine);
    }

    static engine::AudioListener* last() { return _last.Get(); }
    static engine::AudioListener* current() { return _current.Get(); }

    engine::Ref<engine::AudioListener> mine;

private:
    static inline engine::Ref<engine::AudioListener> _last;
    static inline engine::Ref<engine::AudioListener> _current;
};

}  // namespace holms
