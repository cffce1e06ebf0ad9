#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/SingletonBehaviour.h"
#include "rendering/WorldBouyancy.h"

namespace holms
{
/// The level's water: keeps the ocean's wave settings in step with the ocean renderer's material. So
/// far it reads the settings; the wave scroll and the water-height queries complete it.
class WorldBouyancyController : public SingletonBehaviour<WorldBouyancyController>
{
public:
    void Start() override;

    /// Takes the ocean renderer's current material and reads its wave settings. The lighting blend
    /// changes that material, so the lighting controls call this every frame.
    void ReadOceanSettingsFromMaterial();
    /// The settings have an ocean material.
    bool IsReady() const { return materialSettings.oceanMaterial.Get() != nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("oceanRenderer", oceanRenderer);
    }

    engine::Ref<engine::MeshRenderer> oceanRenderer;
    WorldBouyancy materialSettings;
};

}  // namespace holms
