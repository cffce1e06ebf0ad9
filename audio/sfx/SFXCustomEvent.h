#pragma once

#include <string>

namespace engine
{
class Transform;
}

namespace holms
{
/// Marks a string field as naming a sound-bank custom event, for the editor's picker; nothing at run
/// time.
struct SFXCustomEventAttribute
{
};

/// A sound-bank custom event, set in the scene, fired with an origin.
struct SFXCustomEvent
{
    /// Fires `fireSoundBankEvent` with the transform as its origin.
    void Play(engine::Transform* transform) const;

    template <class V>
    void Fields(V& v)
    {
        v("fireSoundBankEvent", fireSoundBankEvent);
    }

    std::string fireSoundBankEvent;
};

}  // namespace holms
