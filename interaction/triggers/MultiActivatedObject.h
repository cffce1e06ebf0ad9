#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
/// Combines the states of several activation sources into one receiver. The combination is worked out
/// when it starts and again whenever a source raises one of its events, never every frame.
class MultiActivatedObject : public engine::Behaviour
{
public:
    enum class Method : int32_t
    {
        ALL = 0,
        ANY = 1,
        ONLY_ONE = 2,
    };

    void Start() override;
    void OnDestroy() override;

    /// Writes the combination (inverted with `invertResult`) to the target; a missing target is logged
    /// once and skipped.
    void UpdateActivationState();
    /// Over the sources that resolve: `ALL` none is off (true without sources), `ANY` some is on,
    /// `ONLY_ONE` exactly one is on. Any other method value counts as `ALL`.
    bool IsActivated() const;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObjectsToWatch", sceneObjectsToWatch);
        v("targetSceneObject", targetSceneObject);
        v("invertResult", invertResult);
        v("combineMethod", combineMethod);
    }

    std::vector<ActivatedSceneObject> sceneObjectsToWatch;
    ActivatedSceneObject targetSceneObject;
    bool invertResult = false;
    Method combineMethod = Method::ALL;

private:
    bool subscribed = false;
    bool reportedMissingTarget = false;
};
ENUM_NAMES(MultiActivatedObject::Method, ALL, ANY, ONLY_ONE)

}  // namespace holms
