#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Highlighter.h"

namespace holms
{
/// Pushes the colour its outline group writes each frame into the glow highlighters of its object's
/// parts: on with the colour while it is visible at all, off otherwise.
class ObjectOutliner : public engine::Behaviour
{
public:
    void Update() override { UpdateOutlines(outlineColor); }

    void UpdateOutlines(const engine::Color& colour);
    /// Rebuilds `highlighterChildren` from the meshes below (active parts only) whose mesh name contains
    /// `filter`, adding a highlighter where a part has none.
    void FindAllChildrenMatchingFilter(std::string_view filter);
    void ValidateList() {}

    template <class V>
    void Fields(V& v)
    {
        v("highlighterChildren", highlighterChildren);
        v("seeThrough", seeThrough);
    }

    std::vector<engine::Ref<engine::Highlighter>> highlighterChildren;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool seeThrough = false;
};

/// The outliner of interactive objects.
class InteractiveObjectOutline : public ObjectOutliner
{
};

}  // namespace holms
