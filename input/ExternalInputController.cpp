/*
 * Subscribes to the host's keystroke text on platforms that deliver it, then cuts each delivery
 * into keys from the front and raises one event per key. ParseKey shortens the text on every
 * successful call, which is what ends the loop in DidReceiveKeystroke.
 */
#include "input/ExternalInputController.h"

#include "engine/core/GameObject.h"
#include "engine/platform/HostKeyboard.h"
#include "input/ExternalInputInterface.h"

namespace holms
{
namespace
{
/// Bytes of the UTF-8 sequence that starts with `lead`, at most what is left. The host's text is
/// outside data: a broken sequence is taken one byte at a time.
size_t CharacterLength(const std::string& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        length = 2;
    if (length > text.size())
        return 1;
    for (size_t i = 1; i < length; ++i)
    {
        // Continuation bytes have 10 as their top bits. For E2 86 61 the third byte fails, so only
        // E2 is taken and the letter 'a' is not swallowed with it.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}
}  // namespace

void ExternalInputController::Start()
{
    if (!ExternalInputInterface::SetupExternalInput())
    {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    engine::HostKeyboard::keystrokesDelivered.Add(
        this, [this](const std::string& keystrokes) { DidReceiveKeystroke(keystrokes); });
}

void ExternalInputController::DidReceiveKeystroke(const std::string& receivedKeystroke)
{
    if (OnExternalInputDidReceiveKey.IsEmpty())
        return;
    std::string text = receivedKeystroke;
    engine::KeyCode key = engine::KeyCode::None;
    while (ParseKey(text, key))
        OnExternalInputDidReceiveKey.Raise(key);
}

bool ExternalInputController::ParseKey(std::string& text, engine::KeyCode& keyCode) const
{
    keyCode = engine::KeyCode::None;
    if (text.empty())
        return false;
    // Names go before single characters, otherwise DEL would come out as the keys D, E and L.
    for (const auto& [name, code] : KEYS)
    {
        if (text.starts_with(name))
        {
            text.erase(0, name.size());
            keyCode = code;
            return true;
        }
    }
    const char first = text[0];
    text.erase(0, CharacterLength(text));
    if (first >= 'a' && first <= 'z')
    {
        keyCode = static_cast<engine::KeyCode>(first);
        return true;
    }
    if (first >= 'A' && first <= 'Z')
    {
        // Letter key codes equal the lower-case ASCII values, so 'Q' gives 81 - 65 + 97 = 113, the
        // same key as 'q'.
        keyCode = static_cast<engine::KeyCode>(first - 'A' + 'a');
        return true;
    }
    // The key is None here. "1a" therefore raises None and then A, while "a1" raises A and stops.
    return !text.empty();
}

}  // namespace holms
