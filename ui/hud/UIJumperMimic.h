#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "ui/hud/UILightFlower.h"

namespace holms
{
/// Shows in the interface whether the mimicked jumper carries the lantern and its light, and lights that
/// lantern when the interface flower is on within a stretch of the interface animation's clock.
class UIJumperMimic : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// The first listed holder that carries the lantern; null when none does.
    LanternHolder* GetHolderWithLantern() const;
    /// Shows the lantern and light objects and sets the animator bools from the holder with the lantern.
    void UpdateState();

    template <class V>
    void Fields(V& v)
    {
        v("_mimicLanternHolder", _mimicLanternHolder);
        v("mimicLanternHolders", mimicLanternHolders);
        v("flower", flower);
        v("animatorController", animatorController);
        v("triggerRangeAfterStart", triggerRangeAfterStart);
        v("UILightObject", UILightObject);
        v("UILanternObject", UILanternObject);
        v("animator", animator);
        v("boolHasLantern", boolHasLantern);
        v("boolHasLight", boolHasLight);
    }

    engine::Ref<LanternHolder> _mimicLanternHolder;
    std::vector<engine::Ref<LanternHolder>> mimicLanternHolders;
    engine::Ref<UILightFlower> flower;
    engine::Ref<SimpleStageTimeAnimator> animatorController;
    /// Seconds after the interface animation's start time, ends included.
    FloatRange triggerRangeAfterStart{1.0f, 2.0f};
    engine::Ref<engine::GameObject> UILightObject;
    engine::Ref<engine::GameObject> UILanternObject;
    engine::Ref<engine::Animator> animator;
    /// `engine::Animator::StringToHash` of the parameter names.
    int32_t boolHasLantern = 0;
    int32_t boolHasLight = 0;
};

}  // namespace holms
