#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "input/ControllerUIType.h"
#include "input/InputStyle.h"

namespace holms
{
/// Shows the controller hints that match the controller in use (and, for touch, the screen's
/// orientation) as a copy of that hint's blueprint under its own transform.
class CreatePlatformControllerGUI : public engine::Behaviour
{
public:
    /// Shows the hint and starts following style and resolution changes.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    ControllerUIType GetControllerTypeForInput(InputStyle style) const;
    /// Replaces the shown hint with a copy of the type's blueprint (none when there is no blueprint at
    /// that index) and records the type either way.
    void ShowPlatform(ControllerUIType type);
    /// Always recreates the hint for the active style, while the game plays with mapped input.
    void UpdateInputGUI();

    engine::GameObject* GetCreated() const { return created.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("editorShowPlatform", editorShowPlatform);
        v("blueprints", blueprints);
    }

    /// Editor only.
    ControllerUIType editorShowPlatform = ControllerUIType::NONE;
    /// Indexed by `ControllerUIType`.
    std::vector<engine::Ref<engine::Blueprint>> blueprints;
    ControllerUIType createdPlatform = ControllerUIType::NONE;

private:
    static bool CanShow();
    bool HasBlueprint(ControllerUIType type) const;
    /// Recreates the hint only when the type it should show has changed.
    void RefreshIfTypeChanged();
    void OnStyleChanged(InputStyle style);

    engine::Ref<engine::GameObject> created;
    bool subscribed = false;
};

}  // namespace holms
