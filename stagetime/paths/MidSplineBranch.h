#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/spline/Spline.h"
#include "foundation/activation/IActivated.h"
#include "stagetime/paths/SplinePathFilter.h"

namespace holms
{
/// Switches a group of path filters together as an activation target: while activated each filter
/// takes the per-character exits `activeExits`; while deactivated every character stays on the spline
/// it arrived on. The filters belong to the branch and go with it.
class MidSplineBranch : public engine::Behaviour, public IActivated
{
public:
    void Start() override;
    void OnDestroy() override;

    bool isActivated() const override { return _isActivated; }
    /// A real change stores the value, raises the matching event and then updates the filters.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    /// Gives every filter its exits for the current state and makes the controllers approaching each
    /// filter's node recalculate. In the editor outside play, a preview of at least two exits wins.
    void UpdateFilter();

    template <class V>
    void Fields(V& v)
    {
        v("nodeIndex", nodeIndex);
        v("filters", filters);
        v("activeExits", activeExits);
        v("debugEditorExits", debugEditorExits);
        v("debugExits", debugExits);
        v("_isActivated", _isActivated);
    }

    /// Authoring data of the tools that build the filters; not read in play.
    int32_t nodeIndex = 0;
    std::vector<engine::Ref<SplinePathFilter>> filters;
    /// Per-character exits while activated.
    std::vector<engine::Ref<engine::Spline>> activeExits;
    /// Exits to preview in the editor.
    std::vector<engine::Ref<engine::Spline>> debugEditorExits;
    bool debugExits = true;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

private:
    std::vector<engine::Ref<engine::Spline>> ExitsFor(const SplinePathFilter& filter) const;

    bool _isActivated = true;
};

}  // namespace holms
