#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/math/FloatRange.h"
#include "input/ISingleFingerHandler.h"
#include "ui/share/PinchInputModule.h"

namespace holms
{
class ApplyCameraDeltaSettings;
class CaptureShareCamera;
class PauseCameraController;

/// Touch control of the pause camera while the photo panel shows: one finger turns the rig about its
/// pivot (and keeps it turning after release, slowing down), dragging up and down tilts it, a pinch or
/// the scroll wheel zooms the capture camera and the pause view with it.
class CaptureShareTouchInput : public engine::Behaviour,
                               public ISingleFingerHandler,
                               public IPinchHandler,
                               public engine::IScrollHandler
{
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSingleFingerDown(engine::Vector2 position) override;
    void OnSingleFingerUp(engine::Vector2 position) override;
    void OnSingleFingerDrag(engine::Vector2 position, engine::Vector2 delta) override;
    void OnPinchStart() override {}
    void OnPinchEnd() override {}
    /// `gapDelta`: the change of the fingers' distance in screen pixels.
    void OnPinchZoom(float gapDelta) override;
    /// The event system's scroll of the wheel over the touch area.
    void OnScroll(const engine::PointerEventData& eventData) override;

    /// The angle in degrees about the world's up axis of a screen point, seen on the rig's circle.
    float GetTouchAngle(engine::Vector2 screenPosition) const;

    template <class V>
    void Fields(V& v)
    {
        v("rectTransform", rectTransform);
        v("pauseController", pauseController);
        v("shareCamera", shareCamera);
        v("cameraDeltas", cameraDeltas);
        v("zoomRange", zoomRange);
        v("pitchRange", pitchRange);
        v("zoomAmount", zoomAmount);
        v("pitchAmount", pitchAmount);
        v("rotationRadius", rotationRadius);
        v("lerpDuration", lerpDuration);
        v("velocityCoolDown", velocityCoolDown);
        v("pitchWeight", pitchWeight);
        v("deltaZoomScale", deltaZoomScale);
        v("scrollMultiplier", scrollMultiplier);
        v("startFOV", startFOV);
        v("zoomLerpDuration", zoomLerpDuration);
        v("pitchLerpDuration", pitchLerpDuration);
        v("clearHorzOffset", clearHorzOffset);
        v("clearVertOffset", clearVertOffset);
    }

    /// The field of view the pause camera's settings are built around: the zoom is a delta from it.
    static constexpr float kBaseFOV = 30.0f;

    /// The touch area.
    engine::Ref<engine::RectTransform> rectTransform;
    /// Found in the scene at start when unset.
    engine::Ref<PauseCameraController> pauseController;
    engine::Ref<CaptureShareCamera> shareCamera;
    engine::Ref<ApplyCameraDeltaSettings> cameraDeltas;
    /// Field of view in degrees.
    FloatRange zoomRange{15.0f, 40.0f};
    /// Degrees.
    FloatRange pitchRange{-15.0f, 15.0f};
    /// Positions 0..1 in the ranges.
    float zoomAmount = 0.5f;
    float pitchAmount = 0.5f;
    float rotationRadius = 10.0f;
    float lerpDuration = 0.1f;
    float velocityCoolDown = 0.5f;
    float pitchWeight = 0.1f;
    float deltaZoomScale = 1.0f;
    float scrollMultiplier = 0.1f;
    float startFOV = 30.0f;
    float zoomLerpDuration = 0.0f;
    float pitchLerpDuration = 0.0f;
    bool clearHorzOffset = true;
    bool clearVertOffset = false;

    float touchDownAngle = 0.0f;
    bool isTouchDown = false;
    /// Yaw speed in degrees a second.
    float velocity = 0.0f;
    /// Yaw target in degrees.
    float target = 0.0f;
    float zoomVelocity = 0.0f;
    float pitchVelocity = 0.0f;

private:
    engine::Transform* Rotator() const;
    float CurrentYaw() const;
};

}  // namespace holms
