#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/routine/Routine.h"
#include "foundation/game/CharacterIdentifier.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// A frozen copy of a character: its current pose baked into one static mesh (one sub-mesh per shader
/// of its materials) drawn see-through, which can evaporate over time.
class CharacterGhost : public engine::Behaviour
{
public:
    struct EvaporationData
    {
        template <class V>
        void Fields(V& v)
        {
            v("duration", duration);
            v("timeType", timeType);
            v("alphaCurve", alphaCurve);
            v("scaleCurve", scaleCurve);
        }

        /// Seconds of the clock.
        float duration = 0.0f;
        TimeType timeType = TimeType::StageTime;
        engine::AnimationCurve alphaCurve;
        engine::AnimationCurve scaleCurve;
    };

    /// The materials of a bake, one per distinct shader.
    struct MaterialSubMeshMappings
    {
        /// The group of the material: the first whose shader matches, else a new one.
        int GroupOf(const engine::Material* material);

        std::vector<const engine::Material*> materials;
    };

    struct CombineInstanceWithExternalMaterialIndex
    {
        engine::CombineInstance instance;
        int32_t externalSubMeshIndex = 0;
    };

    /// Logs "CreateGhost({0})"; bakes the registered character of that identifier with its data's ghost
    /// materials. None for `Unknown` or a character not registered.
    static CharacterGhost* CreateGhost(CharacterIdentifier charID);
    /// Bakes every skinned renderer under `sourceObject` into a new object "<name> (GHOST)" placed where
    /// the source stands; material g of `materials` draws shader group g.
    static CharacterGhost* CreateGhost(engine::GameObject* sourceObject,
                                       const std::vector<engine::Ref<engine::Material>>& materials);

    /// White at that alpha on the ghost's own material; fainter ghosts draw later.
    void SetAlpha(float alpha);
    /// Fades and shrinks by the data's curves over `duration` of its clock (either direction counts),
    /// then destroys the ghost.
    void Evaporate(const EvaporationData& data);

    engine::Mesh* GetMesh() const { return mesh.get(); }
    engine::Material* GetMaterial() const { return ownMaterial.get(); }

    /// Render queue of the ghost's first material.
    int32_t renderOrder = engine::Material::kDefaultRenderQueue;

private:
    engine::Routine EvaporateTask(EvaporationData data);

    std::unique_ptr<engine::Mesh> mesh;
    std::unique_ptr<engine::Material> ownMaterial;
};

}  // namespace holms
