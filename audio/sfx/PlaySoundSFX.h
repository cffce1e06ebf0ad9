#pragma once

#include "audio/sfx/SFXGroupTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// Fires its sound trigger when an animation or scene event asks: at its 3D transform when one is set,
/// else on the group as a whole.
class PlaySoundSFX : public engine::Behaviour
{
public:
    void PlaySFX();

    template <class V>
    void Fields(V& v)
    {
        v("sfx", sfx);
        v("transformFor3DSound", transformFor3DSound);
    }

    SFXGroupTrigger sfx;
    engine::Ref<engine::Transform> transformFor3DSound;
};

}  // namespace holms
