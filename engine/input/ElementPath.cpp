/*
 * Turns text such as "pad:A" into a controller type, element id and element type by splitting at
 * the first colon and looking up the rest among the elements of that kind. The result is built in
 * a local and copied to `out` only at the end, so a failed parse returns false with `error` set
 * and `out` untouched. On success `error` keeps whatever it held before.
 */
#include "engine/input/ElementPath.h"

#include <fmt/format.h>

#include "engine/input/KeyCode.h"
#include "engine/input/StandardElements.h"

namespace engine
{
namespace
{
// Compares exactly, including case, and the first of several equal names wins. The result points
// into `elements`, so it must not outlive that vector.
const ControllerElementDef* FindByName(const std::vector<ControllerElementDef>& elements,
                                       std::string_view name)
{
    for (const ControllerElementDef& element : elements)
    {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}
}  // namespace

bool ElementPath::Parse(std::string_view text, std::span<const CustomControllerDef> customControllers,
                        ElementPath& out, std::string& error)
{
    // Only the first colon splits, so a name may hold more of them: "custom:a:b/c" gives the kind
    // "custom" and the name "a:b/c".
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
    {
        error = fmt::format("'{}' names no controller (expected key:, pad:, mouse: or custom:)", text);
        return false;
    }
    const std::string_view kind = text.substr(0, colon);
    const std::string_view name = text.substr(colon + 1);
    ElementPath path;
    if (kind == "key")
    {
        KeyCode key = KeyCode::None;
        // `None` is refused even if the name lookup accepts it, so a parsed key path never carries
        // it.
        if (!KeyCodeFromName(name, key) || key == KeyCode::None)
        {
            error = fmt::format("unknown key '{}'", name);
            return false;
        }
        path.controllerType = ControllerType::Keyboard;
        path.elementId = static_cast<int>(key);
        path.elementType = ControllerElementType::Button;
    }
    else if (kind == "pad" || kind == "mouse")
    {
        const bool pad = kind == "pad";
        const ControllerElementDef* element = FindByName(pad ? PadElements() : MouseElements(), name);
        if (!element)
        {
            error = fmt::format("unknown {} element '{}'", kind, name);
            return false;
        }
        path.controllerType = pad ? ControllerType::Joystick : ControllerType::Mouse;
        path.elementId = element->id;
        path.elementType = element->type;
    }
    else if (kind == "custom")
    {
        // The first slash splits: "custom:A/B/C" asks controller "A" for element "B/C". An element
        // name may therefore contain a slash, but a controller name containing one cannot be
        // reached.
        const size_t slash = name.find('/');
        if (slash == std::string_view::npos)
        {
            error = fmt::format("'{}' needs a controller and an element (custom:CONTROLLER/ELEMENT)", text);
            return false;
        }
        const std::string_view controllerName = name.substr(0, slash);
        const std::string_view elementName = name.substr(slash + 1);
        const CustomControllerDef* controller = nullptr;
        // If two definitions share a name, the first in the span is used, even when only the
        // second has the element.
        for (const CustomControllerDef& def : customControllers)
        {
            if (def.name == controllerName)
            {
                controller = &def;
                break;
            }
        }
        if (!controller)
        {
            error = fmt::format("unknown custom controller '{}'", controllerName);
            return false;
        }
        const ControllerElementDef* element = FindByName(controller->elements, elementName);
        if (!element)
        {
            error = fmt::format("custom controller '{}' has no element '{}'", controllerName, elementName);
            return false;
        }
        path.controllerType = ControllerType::Custom;
        path.sourceId = controller->sourceId;
        path.elementId = element->id;
        path.elementType = element->type;
    }
    else
    {
        error = fmt::format("unknown controller kind '{}' in '{}' (expected key, pad, mouse or custom)", kind,
                            text);
        return false;
    }
    out = path;
    return true;
}

}  // namespace engine
