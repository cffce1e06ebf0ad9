#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "input/InputManager.h"

namespace engine
{
class Button;
class GameObject;
}  // namespace engine

namespace holms
{
class CanvasGroupShowHideAnimator;
class ShowHideCanvasManager;

/// Goes back from `thisPanel` to `previousPanel` on the global cancel action, on a click of the
/// on-screen back button and on a UI cancel sent to this object (dropdowns forward theirs). Only while
/// `thisPanel` is showing; since going back hides it at once, one press goes back once.
class PanelBackButton : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// The UI cancel handling (also called by dropdowns below the panel).
    void OnCancel();

    template <class V>
    void Fields(V& v)
    {
        v("canvasManager", canvasManager);
        v("thisPanel", thisPanel);
        v("previousPanel", previousPanel);
        v("backButton", backButton);
        v("context", context);
        v("handleUICancelEvents", handleUICancelEvents);
        v("cancelSound", cancelSound);
    }

    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> thisPanel;
    engine::Ref<CanvasGroupShowHideAnimator> previousPanel;
    engine::Ref<engine::Button> backButton;
    std::string context;
    bool handleUICancelEvents = true;
    std::string cancelSound = "Cancel";

private:
    bool OnGlobalActionButton(InputManager::Interaction action);
    void OnClickBack();
    void OnUICancel(engine::GameObject* target);
    bool ThisPanelShowing() const;
    void GoBack();
    void GoBackWithFeedback();

    bool started = false;
};

}  // namespace holms
