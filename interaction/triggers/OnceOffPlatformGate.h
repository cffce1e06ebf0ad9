#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/triggers/OnceOffPlatform.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
/// Holds each character back while none of its once-off platforms is open for it (the in blockers) and,
/// with `forceHistroy`, keeps it from scrubbing back out until its platform has been used (the out
/// blockers). Missing blockers are skipped.
class OnceOffPlatformGate : public engine::Behaviour
{
public:
    void Update() override;

    /// The first platform in time for the character decides: it may rewind when history is not forced or
    /// that platform is used; it may not when no platform is in time for it.
    bool CanRewind(CharacterIdentifier character) const;

    template <class V>
    void Fields(V& v)
    {
        v("platforms", platforms);
        v("odileInBlocker", odileInBlocker);
        v("cassorInBlocker", cassorInBlocker);
        v("forceHistroy", forceHistroy);
        v("odileOutBlocker", odileOutBlocker);
        v("cassorOutBlocker", cassorOutBlocker);
    }

    std::vector<engine::Ref<OnceOffPlatform>> platforms;
    engine::Ref<StageTimeBlocker> odileInBlocker;
    engine::Ref<StageTimeBlocker> cassorInBlocker;
    bool forceHistroy = true;
    engine::Ref<StageTimeBlocker> odileOutBlocker;
    engine::Ref<StageTimeBlocker> cassorOutBlocker;

private:
    bool AnyOpenFor(CharacterIdentifier character) const;
};

}  // namespace holms
