#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace holms
{
/// Per-renderer lighting overrides chosen for the phone build, applied when the component is created.
class MeshRendererQualitySwitching : public engine::Behaviour
{
public:
    struct Settings
    {
        /// Each value whose override switch is set, in declared order; the others stay the renderer's.
        void ApplySettingsTo(engine::Renderer& renderer) const;

        template <class V>
        void Fields(V& v)
        {
            v("overrideShadowRecieving", overrideShadowRecieving);
            v("receiveShadows", receiveShadows);
            v("overrideShadowCasting", overrideShadowCasting);
            v("shadowCastingMode", shadowCastingMode);
            v("overrideMotionVectors", overrideMotionVectors);
            v("motionVectorGenerationMode", motionVectorGenerationMode);
            v("overrideLightProbes", overrideLightProbes);
            v("lightProbeUsage", lightProbeUsage);
            v("overrideReflection", overrideReflection);
            v("reflectionProbeUsage", reflectionProbeUsage);
        }

        bool overrideShadowRecieving = false;
        bool receiveShadows = false;
        bool overrideShadowCasting = false;
        engine::ShadowCastingMode shadowCastingMode = engine::ShadowCastingMode::Off;
        bool overrideMotionVectors = false;
        engine::MotionVectorGenerationMode motionVectorGenerationMode =
            engine::MotionVectorGenerationMode::Camera;
        bool overrideLightProbes = false;
        engine::LightProbeUsage lightProbeUsage = engine::LightProbeUsage::Off;
        bool overrideReflection = false;
        engine::ReflectionProbeUsage reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    };

    void Awake() override { ApplySettings(); }

    /// Applies `androidSettings` to the renderer again; nothing without a renderer.
    void ApplySettings();
    /// `renderer`, or the mesh renderer of this object (found on first use and kept).
    engine::Renderer* GetRenderer();

    /// The first of these components in the loaded scenes, or null.
    static MeshRendererQualitySwitching* First();
    static std::vector<MeshRendererQualitySwitching*> All();

    template <class V>
    void Fields(V& v)
    {
        v("renderer", renderer);
        v("androidSettings", androidSettings);
    }

    engine::Ref<engine::Renderer> renderer;
    Settings androidSettings;
};

}  // namespace holms
