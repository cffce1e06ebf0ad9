#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
class HolmReferenceObject;
class SplineMarker;
class SplineObject;

/// One level's fog copy on the map: its mesh and its strength.
class MapLevelFogMask : public engine::Behaviour
{
public:
    engine::Mesh* mesh() const;
    void mesh(engine::Mesh* value);
    float fogStrength() const;
    void fogStrength(float value);

    template <class V>
    void Fields(V& v)
    {
        v("filter", filter);
        v("rendererProps", rendererProps);
    }

    engine::Ref<engine::MeshFilter> filter;
    engine::Ref<RendererMaterialProperties> rendererProps;
};

/// Whether a level's island is shown fogged: clear (1) once its marker is unlocked, fogged (0) before.
class MapLevelFogMaskController : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("holm", holm);
        v("targetToCopy", targetToCopy);
        v("fogCopy", fogCopy);
        v("fogMaskBlueprint", fogMaskBlueprint);
        v("fogStrength", fogStrength);
    }

    engine::Ref<HolmReferenceObject> holm;
    /// Editing data, as are the two masks.
    engine::Ref<engine::Renderer> targetToCopy;
    engine::Ref<MapLevelFogMask> fogCopy;
    engine::Ref<MapLevelFogMask> fogMaskBlueprint;
    float fogStrength = 0.5f;
};

/// Memory fog that thins as the boat comes near: the zone marker's strength at the boat drives the fog
/// renderer's lerp value and scale.
class MemoryFogger : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("boatTracker", boatTracker);
        v("editorCompletion", editorCompletion);
        v("scaleCurve", scaleCurve);
        v("scale", scale);
        v("fogRenderer", fogRenderer);
    }

    engine::Ref<SplineMarker> zone;
    engine::Ref<SplineObject> boatTracker;
    float editorCompletion = 0.0f;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Ref<RendererMaterialProperties> fogRenderer;
};

}  // namespace holms
