#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/options/AddOptionsComponent.h"

namespace engine
{
class Selectable;
}

namespace holms
{
class CanvasGroupShowHideAnimator;

/// Hands the selection over when a panel has shown: for pad and keyboard players the control registered
/// under the context the panel was opened with (the row the player came back from), else the default.
/// Touch and mouse players get no selection until they navigate (`forceSelection`).
class PanelButtonSelectionContext : public engine::Behaviour
{
public:
    struct Context
    {
        template <class V>
        void Fields(V& v)
        {
            v("context", context);
            v("selection", selection);
            v("buttonOption", buttonOption);
        }

        /// The row's best selectable when a row is set, else `selection`; null for neither.
        engine::Selectable* GetTarget() const;

        std::string context;
        engine::Ref<engine::Selectable> selection;
        engine::Ref<AddOptionsComponent> buttonOption;
    };

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// The target of the first entry whose context equals `context` exactly (even when that target is
    /// null), else the default's.
    engine::Selectable* GetSelectable(const std::string& context) const;

    template <class V>
    void Fields(V& v)
    {
        v("thisPanel", thisPanel);
        v("defaultOption", defaultOption);
        v("contextSelectables", contextSelectables);
        v("forceSelection", forceSelection);
    }

    engine::Ref<CanvasGroupShowHideAnimator> thisPanel;
    Context defaultOption{"default", {}, {}};
    std::vector<Context> contextSelectables;
    bool forceSelection = false;

private:
    void OnDidShow();

    bool started = false;
};

}  // namespace holms
