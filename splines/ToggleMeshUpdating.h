#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineMesh.h"

namespace holms
{
/// While enabled, a spline mesh rebuilds itself whenever its spline changes; while disabled, never.
class ToggleMeshUpdating : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineMesh", splineMesh);
    }

    engine::Ref<engine::SplineMesh> splineMesh;
};

}  // namespace holms
