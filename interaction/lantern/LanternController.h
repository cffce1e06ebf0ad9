#pragma once

#include "engine/core/Ref.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
class Lantern;
class LanternHolder;

/// The level's lantern singleton: hangs the lantern on its starting holder when it is created, and
/// lights it when it starts if the level starts lit. While it is the level's, it keeps a running
/// hand-over in step with a lantern-holding character's real-time action that catches up.
class LanternController : public SingletonBehaviour<LanternController>
{
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("startsWithLantern", startsWithLantern);
        v("lantern", lantern);
        v("startsLit", startsLit);
    }

    engine::Ref<LanternHolder> startsWithLantern;
    engine::Ref<Lantern> lantern;
    bool startsLit = false;

private:
    /// Adds `delta` to the lerp of the hand-over of the lantern's holder while it runs.
    void KeepHandOverInStep(float delta);
};

}  // namespace holms
