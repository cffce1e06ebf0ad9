#pragma once

#include "engine/core/Ref.h"
#include "interaction/lantern/LanternInteractiveObject.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
class LanternHolder;

/// A lantern stand: a character carrying the lantern puts it down here, one without it takes it. It is
/// never used by itself; it waits for the interact action.
class InteractiveLanternSafeHouse : public LanternInteractiveObject
{
public:
    void Start() override;

    /// Exactly one of the character and the stand carries the lantern.
    bool IsInteractable(StageTimeObjectController* controller, LanternHolder* otherLanternHolder) override;
    bool DoInteract(StageTimeObjectController* controller, LanternHolder* otherLanternHolder) override;
    using LanternInteractiveObject::DoInteract;
    using LanternInteractiveObject::IsInteractable;

    /// Puts the lantern down with the lantern's put-down lerp when `hero` carries it, else takes it up
    /// with the pick-up lerp.
    void TransferLantern(LanternHolder* hero);
    /// The same direction rule with the given lerp.
    void TransferLantern(LanternHolder* hero, const MimicTransform::LerpSettings& customLerp);

    LanternHolder* GetLanternHolder() const { return lanternHolder.Get(); }

    template <class V>
    void Fields(V& v)
    {
        LanternInteractiveObject::Fields(v);
        v("lanternHolder", lanternHolder);
    }

    /// The stand's own holder.
    engine::Ref<LanternHolder> lanternHolder;

private:
    void OnInteracted(InteractiveObject*, StageTimeObjectController*) {}
};

}  // namespace holms
