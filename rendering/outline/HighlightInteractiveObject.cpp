/*
 * Looks up the highlighter once at start, then feeds it the blended colour each frame; without a
 * highlighter both steps do nothing.
 */
#include "rendering/outline/HighlightInteractiveObject.h"

namespace holms
{
void HighlightInteractiveObject::Start()
{
    _highlight = GetComponent<engine::Highlighter>();
    if (engine::Highlighter* highlight = _highlight.Get())
        highlight->seeThrough = false;
}

void HighlightInteractiveObject::Update()
{
    if (engine::Highlighter* highlight = _highlight.Get())
        highlight->ConstantOn(engine::Lerp(onColour, offColor, fade));
}

}  // namespace holms
