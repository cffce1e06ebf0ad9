#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The signal, from an animation hook or a scene event, that the snapshot music after the end beacon
/// should start.
class OutroStartSnapshotMusic : public engine::Behaviour
{
public:
    void StartSnapshotMusic() { OnStartSnapshotMusic.Raise(); }

    static inline engine::Event<> OnStartSnapshotMusic;
};

}  // namespace holms
