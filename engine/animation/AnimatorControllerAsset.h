#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/content/DataAsset.h"

namespace engine
{
/// An animator controller as content: a data asset (`resources/<path>.asset.json` of type
/// "AnimatorControllerAsset") holding the controller's parameters and layers, which animators name in
/// their `controller` field. Parameter hashes come from the names. A transition that names a state its
/// layer does not have, or a condition on a parameter the controller does not declare, is logged as an
/// error and dropped, so the rest of the controller still plays.
class AnimatorControllerAsset : public DataAsset
{
public:
    /// The controller animators bind to, made from the stored fields (again after each load).
    std::shared_ptr<const AnimatorController> Get();

    template <class V>
    void Fields(V& v)
    {
        data.Fields(v);
    }
    void OnAfterDeserialize();

    AnimatorController data;

private:
    std::shared_ptr<const AnimatorController> built;
};

}  // namespace engine
