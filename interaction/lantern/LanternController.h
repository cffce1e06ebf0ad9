#pragma once

#include "engine/core/Ref.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
class Lantern;
class LanternHolder;

/// The level's lantern singleton: hangs the lantern on its starting holder when it is created, and
/// lights it when it starts if the level starts lit.
class LanternController : public SingletonBehaviour<LanternController>
{
public:
    void Awake() override;
    void Start() override;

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
};

}  // namespace holms
