#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/math/MathUtils.h"
#include "rendering/materials/MaterialInstanceColourers.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
class InputJoystickTracker;
class MultiTouchInputRegion;
class PlayerSaveData;

/// The animated stick drawn under a finger on the touch region: the body sits where the finger came
/// down, the handle follows the stick, and the graphic fades in the longer the finger is held and the
/// stiller it rests. Shown only while the player's touch-controls preference is on. The region updates
/// it every frame.
class CustomAnimatedJoystickUI : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// One frame of the graphic, from the region's trackers.
    void UpdateJoystick();
    /// The tracker this graphic follows, or null (see the claiming rule in the source).
    InputJoystickTracker* FindTracker();

    template <class V>
    void Fields(V& v)
    {
        v("multiTouchControl", multiTouchControl);
        v("handle", handle);
        v("body", body);
        v("joystickBase", joystickBase);
        v("canvasGroup", canvasGroup);
        v("mimicsToUpdate", mimicsToUpdate);
        v("animator", animator);
        v("animBoolTouchDown", animBoolTouchDown);
        v("animFloatSpeedValue", animFloatSpeedValue);
        v("animFloatTouchDuration", animFloatTouchDuration);
        v("mathOp", mathOp);
        v("durationCurve", durationCurve);
        v("timeSinceLastTouchCurve", timeSinceLastTouchCurve);
        v("editorTestValue", editorTestValue);
        v("numFramesToDetectStill", numFramesToDetectStill);
        v("stillnessSensitivity", stillnessSensitivity);
        v("useIndex", useIndex);
        v("joyStickIndex", joyStickIndex);
    }

    static constexpr int INVALID_JOYSTICK = -999;

    engine::Ref<MultiTouchInputRegion> multiTouchControl;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> body;
    std::vector<engine::Ref<ChildRendererMaterialSettings>> joystickBase;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<MimicTransform>> mimicsToUpdate;
    engine::Ref<engine::Animator> animator;
    int32_t animBoolTouchDown = 0;
    int32_t animFloatSpeedValue = 0;
    int32_t animFloatTouchDuration = 0;
    MathUtils::Operation mathOp = MathUtils::Operation::MAX;
    engine::AnimationCurve durationCurve;
    engine::AnimationCurve timeSinceLastTouchCurve;
    float editorTestValue = 0.0f;
    bool isTouchDown = false;
    float touchDuration = 0.0f;
    int32_t numFramesToDetectStill = 4;
    float stillnessSensitivity = 0.06f;
    /// The tracked finger's x over the last `numFramesToDetectStill` updates, as a ring.
    std::vector<float> lastNFrames;
    int32_t lastFrameIndex = 0;
    float stillnessTimer = 0.0f;
    int32_t joystickId = INVALID_JOYSTICK;
    /// Finger ids already followed by a graphic, shared by all of them.
    static inline std::vector<int> watchingJoystickIDs;
    /// Follow the region's tracker at `joyStickIndex` (negative counts from the end) instead of claiming
    /// a finger.
    bool useIndex = false;
    int32_t joyStickIndex = 0;

private:
    void OnSaveDataReady(PlayerSaveData& data);
    void RefreshVisibility();
    void ReleaseJoystick();
    void PrepareRing();

    PlayerSaveData* preferencesWatched = nullptr;
    bool started = false;
};

}  // namespace holms
