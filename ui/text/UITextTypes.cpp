/*
 * Lists the component types one by one in a single function, so a new component class that content
 * should name needs its own line here.
 */
#include "ui/text/UITextTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/text/CurvedText.h"
#include "ui/text/InlineTextImage.h"
#include "ui/text/LetterSpacing.h"
#include "ui/text/SpacedText.h"
#include "ui/text/SpacedTextWithIcon.h"

namespace holms
{
void RegisterUITextTypes()
{
    REGISTER_COMPONENT(SpacedText);
    REGISTER_COMPONENT(SpacedTextWithIcon);
    REGISTER_COMPONENT(InlineTextImage);
    REGISTER_COMPONENT(CurvedText);
    REGISTER_COMPONENT(LetterSpacing);
}

}  // namespace holms
