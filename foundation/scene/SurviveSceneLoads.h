#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace holms
{
/// Keeps its (root) object across scene loads.
class SurviveSceneLoads : public engine::Behaviour
{
public:
    void Awake() override { engine::Object::DontDestroyOnLoad(GetGameObject()); }

    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
