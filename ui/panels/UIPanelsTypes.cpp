/*
 * Makes the panel behaviours known to the type registry, one line per class, in a single function
 * for start-up code to call. A class added to this group needs its header included above and its
 * own line in the list.
 */
#include "ui/panels/UIPanelsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "ui/panels/Alert.h"
#include "ui/panels/CanvasDisableHiddenCanvas.h"
#include "ui/panels/CanvasGroupForceSelection.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/PanelBackButton.h"
#include "ui/panels/PanelButtonSelectionContext.h"
#include "ui/panels/PanelQuitGameButton.h"
#include "ui/panels/PanelSelectionSFX.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace holms
{
void RegisterUIPanelsTypes()
{
    REGISTER_COMPONENT(CanvasGroupShowHideAnimator);
    REGISTER_COMPONENT(ShowHideCanvasManager);
    REGISTER_COMPONENT(CanvasDisableHiddenCanvas);
    REGISTER_COMPONENT(PanelBackButton);
    REGISTER_COMPONENT(PanelButtonSelectionContext);
    REGISTER_COMPONENT(PanelQuitGameButton);
    REGISTER_COMPONENT(CanvasGroupForceSelection);
    // This class and the next three have no header named after them above; their declarations come
    // in through the other includes.
    REGISTER_COMPONENT(DefaultButtonSelection);
    REGISTER_COMPONENT(ButtonStartSelected);
    REGISTER_COMPONENT(AlertHandler);
    REGISTER_COMPONENT(ActionSheetAlertHandler);
    REGISTER_COMPONENT(PanelSelectionSFX);
}

}  // namespace holms
