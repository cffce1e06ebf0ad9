#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace holms
{
/// Keeps mirror copies of the active end beacon's parts in step with it, across scene loads.
class EndBeaconMirror : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Finds or names the mirror children after the active beacon's parts.
    void FindMimicChildren();

    template <class V>
    void Fields(V& v)
    {
        v("topTransform", topTransform);
        v("lightTransform", lightTransform);
    }

    engine::Ref<engine::Transform> topTransform;
    engine::Ref<engine::Transform> lightTransform;

private:
    /// An empty slot becomes the child named after the target plus "(Mirror)"; a filled slot whose name
    /// does not start with the target's name takes that name.
    void Mimic(engine::Ref<engine::Transform>& slot, const engine::Transform* target);
    void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { FindMimicChildren(); }
};

}  // namespace holms
