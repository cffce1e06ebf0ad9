#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Controller.h"
#include "engine/input/InputMappingData.h"

namespace engine
{
/// A controller element named in text, as content and input scripts name them:
/// - "key:NAME": a keyboard key by its `KeyCode` name ("key:Space", "key:LeftArrow", "key:A");
/// - "pad:NAME": a pad element by its `PadElement` name ("pad:A", "pad:LeftStickX");
/// - "mouse:NAME": a mouse element by its `MouseElement` name ("mouse:LeftButton");
/// - "custom:CONTROLLER/ELEMENT": an element of a custom controller by the names of its definition
///   ("custom:CustomTouchControls/LeftAxisX"); only where definitions are given.
struct ElementPath
{
    ControllerType controllerType = ControllerType::Keyboard;
    /// The custom controller's source id; -1 for the other kinds.
    int sourceId = -1;
    int elementId = 0;
    ControllerElementType elementType = ControllerElementType::Button;

    /// False with the reason in `error` ("unknown pad element 'Q'").
    static bool Parse(std::string_view text, std::span<const CustomControllerDef> customControllers,
                      ElementPath& out, std::string& error);
};

}  // namespace engine
