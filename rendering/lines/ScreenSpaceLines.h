#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "rendering/lines/ConstellationLineData.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
/// Keeps a line, a trail and a particle system's trails at a steady thickness on screen: their widths
/// scale with the distance to the camera and the screen's line multiplier. The line's lerped material
/// look follows `lerpMaterialValue`; a value of 0 hides the line. `ScreenSpaceLinesManager` updates
/// every enabled instance once a frame.
class ScreenSpaceLines : public engine::Behaviour
{
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adopts a line style: widths and flags, and on the line renderer its material, colour, vertex
    /// counts and lerped material properties.
    void ApplyLineData(ConstellationLineData* data);
    /// One frame: widths of line, trail and particle trails, and the line's lerp value.
    void UpdateWithCamera(bool hasCam, const engine::Vector3& mainCamPosition, float resolutionLineWidth);
    /// The width for a line at `position`. With `useGlobalWidth` on, `width` takes the global width first.
    float GetStartWidth(engine::Vector3 camPos, bool hasCam, float resolutionLineWidth,
                        const engine::Vector3& position);

    template <class V>
    void Fields(V& v)
    {
        v("useScreenSpace", useScreenSpace);
        v("width", width);
        v("lineRenderer", lineRenderer);
        v("trailRenderer", trailRenderer);
        v("pSystem", pSystem);
        v("lineData", lineData);
        v("useGlobalWidth", useGlobalWidth);
        v("_targetCam", _targetCam);
        v("preventDisableRendererWhenZero", preventDisableRendererWhenZero);
        v("lerpMaterialRenderer", lerpMaterialRenderer);
        v("lerpMaterialValue", lerpMaterialValue);
    }

    bool useScreenSpace = false;
    /// In screen space, hundredths of a world unit per world unit of distance to the camera.
    float width = 0.0f;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::ParticleSystem> pSystem;
    engine::Ref<ConstellationLineData> lineData;
    bool useGlobalWidth = true;
    /// Shared by every line that uses the global width.
    static inline float globalWidth = 0.1f;
    /// Replaces the main camera for this line.
    engine::Ref<engine::Camera> _targetCam;
    int prevHash = 0;
    bool preventDisableRendererWhenZero = false;
    engine::Ref<RendererMaterialProperties> lerpMaterialRenderer;
    float lerpMaterialValue = 1.0f;
};

/// Updates every enabled `ScreenSpaceLines` once a frame with the main camera's position and the
/// screen's line multiplier. Made on demand by the first line enabled in play; a manager that a scene
/// places takes the place of one made on demand (which goes), so that its lines get no second manager.
/// Only the one updates the lines; another placed one waits until the one is gone and then takes over.
class ScreenSpaceLinesManager : public engine::Behaviour
{
public:
    /// After the camera director and the rig have placed this frame's camera in their `LateUpdate`, so
    /// that a moving camera's lines keep their width on screen instead of trailing it by a frame.
    static constexpr int defaultExecutionOrder = 1000;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Makes the manager when there is none and the game is in play, then lists the line.
    static void Add(ScreenSpaceLines* lines);
    /// Forgets the first listing of the line.
    static void Remove(ScreenSpaceLines* lines);

    static ScreenSpaceLinesManager* instance() { return _instance.Get(); }
    /// Every enabled line of every scene, in the order they were enabled.
    static std::vector<engine::Ref<ScreenSpaceLines>>& activeLines();

    engine::Ref<engine::Camera> mainCamera;

private:
    static inline engine::Ref<ScreenSpaceLinesManager> _instance;
    bool madeOnDemand = false;
};

}  // namespace holms
