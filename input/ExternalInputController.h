#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "engine/input/KeyCode.h"

namespace holms
{
/// Turns the keystroke text that the host app delivers from a hardware keyboard into key codes. Exists
/// only where the platform delivers such text; elsewhere it removes its own object at start. From its
/// start it takes what the host keyboard delivers.
class ExternalInputController : public engine::Behaviour
{
public:
    using ExternalInputDidReceiveKey = engine::Event<engine::KeyCode>;

    void Start() override;

    /// The host's entry point with the characters typed: raises the key event for each key in the text,
    /// in order. Dropped when nobody listens.
    void DidReceiveKeystroke(const std::string& receivedKeystroke);
    /// Takes one key off the front of `text`: a named key of `KEYS` (first match in table order), else one
    /// character, a letter giving its lower-case key and anything else `None`. False for an empty text,
    /// and for a character that is no key when nothing follows it.
    bool ParseKey(std::string& text, engine::KeyCode& keyCode) const;

    template <class V>
    void Fields(V& /*v*/)
    {
    }

    ExternalInputDidReceiveKey OnExternalInputDidReceiveKey;
    const std::vector<std::pair<std::string, engine::KeyCode>> KEYS = {
        {"SPACE", engine::KeyCode::Space},
        {"DEL", engine::KeyCode::Delete},
        {"ENTER", engine::KeyCode::Return},
        {"ESC", engine::KeyCode::Escape},
        {"TAB", engine::KeyCode::Tab},
        {"\xE2\x86\x91", engine::KeyCode::UpArrow},
        {"\xE2\x86\x93", engine::KeyCode::DownArrow},
        {"\xE2\x86\x90", engine::KeyCode::LeftArrow},
        {"\xE2\x86\x92", engine::KeyCode::RightArrow},
    };
};

}  // namespace holms
