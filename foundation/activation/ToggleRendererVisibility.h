#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Renderer.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
/// Switches a set of renderers with the activation signal. An empty set is filled at start with the
/// renderers of this object and its active descendants.
class ToggleRendererVisibility : public engine::Behaviour, public IActivated
{
public:
    void Start() override;

    bool isActivated() const override { return _isActivated; }
    /// A new value raises its event first, then switches the renderers.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    void SetVisible(bool visible);

    template <class V>
    void Fields(V& v)
    {
        v("allVisibleChildren", allVisibleChildren);
        v("_isActivated", _isActivated);
    }

    std::vector<engine::Ref<engine::Renderer>> allVisibleChildren;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
};

}  // namespace holms
