/*
 * Enters the HUD's component classes in the type registry, one line per class. A new component
 * needs its own line here and its header included above.
 */
#include "ui/hud/UIHudTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/hud/ScreenSpaceComponents.h"
#include "ui/hud/StatusUpdates.h"
#include "ui/hud/UIImageCode.h"
#include "ui/hud/UIJumperMimic.h"
#include "ui/hud/UILayoutComponents.h"
#include "ui/hud/UILightFlower.h"
#include "ui/hud/UINamedColour.h"
#include "ui/hud/UIRectAvoidSafeArea.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
void RegisterUIHudTypes()
{
    REGISTER_COMPONENT(UIJumperMimic);
    // UINamedColourBase has no line of its own: its UpdateColours is pure virtual, so no object of
    // it can be created, and only its concrete descendants are listed.
    REGISTER_COMPONENT(UINamedColour);
    REGISTER_COMPONENT(UINamedColourWithAlpha);
    REGISTER_COMPONENT(UIMultiNamedColour);
    REGISTER_COMPONENT(UIMultiNamedColourBlend);
    // Derives from Behaviour directly and not from the named colour base, since it only drives the
    // blend weight of other components.
    REGISTER_COMPONENT(UIAnimatedNamedColourBlend);
    REGISTER_COMPONENT(UINamedButtonColour);
    REGISTER_COMPONENT(UINamedSelectionColour);
    REGISTER_COMPONENT(UINamedSelectionToggleColour);
    REGISTER_COMPONENT(UIRectAvoidSafeArea);
    REGISTER_COMPONENT(DebugSafeArea);
    REGISTER_COMPONENT(FixAnchorsForPortrait);
    REGISTER_COMPONENT(HidePanelInPortrait);
    REGISTER_COMPONENT(UILightFlower);
    REGISTER_COMPONENT(UIImageCode);
    REGISTER_COMPONENT(StatusUpdates);
    REGISTER_COMPONENT(CanvasUndoClamping);
    REGISTER_COMPONENT(UIUpdateTextLayoutForNewlines);
    REGISTER_COMPONENT(RelayoutTextOnEnable);
    REGISTER_COMPONENT(UIScale);
    REGISTER_COMPONENT(Hudify);
    REGISTER_COMPONENT(ImageOverlay);
    REGISTER_COMPONENT(UIImageOffset);
}

}  // namespace holms
