/*
 * Calls the registration functions of eight ui sub-folders in turn. A new sub-folder needs its
 * header included and its call added here for its types to be registered with them.
 */
#include "ui/UITypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/credits/UICreditsTypes.h"
#include "ui/hud/UIHudTypes.h"
#include "ui/localisation/UILocalisationTypes.h"
#include "ui/options/UIOptionsTypes.h"
#include "ui/panels/UIPanelsTypes.h"
#include "ui/share/UIShareTypes.h"
#include "ui/text/UITextTypes.h"
#include "ui/widgets/UIWidgetsTypes.h"

namespace holms
{
void RegisterUITypes()
{
    RegisterUICreditsTypes();
    RegisterUIHudTypes();
    RegisterUILocalisationTypes();
    RegisterUIOptionsTypes();
    RegisterUIPanelsTypes();
    RegisterUIShareTypes();
    RegisterUITextTypes();
    RegisterUIWidgetsTypes();
}

}  // namespace holms
