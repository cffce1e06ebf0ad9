#pragma once

#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "splines/SplineMarker.h"

namespace holms
{

/// Switches moving interactables on or off by whether the objects that carry them stand fully inside
/// any of a set of marker zones. Each interactable is written only when its inside state changes.
class StageTimeObjectActivationArea : public engine::Behaviour
{
public:
    enum class Action
    {
        EnableInside = 0,
        DisableInside = 1,
    };

    /// `Initialise()`.
    void Start() override;
    void Update() override;

    bool EnableInside() const { return action == Action::EnableInside; }
    /// Whether an interactable with that inside state is activated.
    bool IsEnabled(bool inside) const { return EnableInside() ? inside : !inside; }
    /// Some zone is on (strength at least 0.999) for the interactable's carrier.
    bool IsInsideAnyZone(const StageTimeInteractiveObject* interactable) const;
    /// Builds the inside states and applies every one, unless they already match the interactables.
    void Initialise();
    void SetInside(int index, bool inside);
    /// Authoring aid: takes the interactables among the children when none are listed, then
    /// initialises.
    void RunEditorCheck();

    template <class V>
    void Fields(V& v)
    {
        v("zones", zones);
        v("interactables", interactables);
        v("action", action);
    }

    std::vector<engine::Ref<SplineMarker>> zones;
    std::vector<engine::Ref<StageTimeInteractiveObject>> interactables;
    Action action = Action::EnableInside;
    /// One entry per interactable once initialised; empty before.
    std::vector<bool> isInsideZone;

private:
    void Apply(const StageTimeInteractiveObject* interactable, bool inside) const;
};

ENUM_NAMES(StageTimeObjectActivationArea::Action, EnableInside, DisableInside)

}  // namespace holms
