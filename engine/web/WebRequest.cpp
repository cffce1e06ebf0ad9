/*
 * Answers web requests from an installed responder while recording each URL, and converts query
 * text to and from its escaped form. The responder and the record share one state, created on
 * first use and emptied by a reset.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct WebRequestState
{
    WebRequest::Responder responder;
    std::vector<std::string> requests;
};

WebRequestState& Web()
{
    static WebRequestState state;
    // Being a static local, it registers the hook once, the first time the state is used, however
    // often this function is called.
    static const int resetHook = Engine::AddResetHook([] { WebRequest::Reset(); });
    (void)resetHook;
    return state;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Marks a character that is no hex digit; `UnEscapeURL` tests for it to leave a malformed
    // escape alone.
    return -1;
}
}  // namespace

WebRequest::Response WebRequest::Get(std::string_view url)
{
    WebRequestState& state = Web();
    // Recorded before the responder is looked at, so requests that fail with no responder are
    // listed too.
    state.requests.emplace_back(url);
    if (!state.responder)
        return Response{"no network", ""};
    return state.responder(url);
}

void WebRequest::SetResponder(Responder responder)
{
    Web().responder = std::move(responder);
}

const std::vector<std::string>& WebRequest::GetRequests()
{
    return Web().requests;
}

void WebRequest::Reset()
{
    WebRequestState& state = Web();
    state.responder = nullptr;
    state.requests.clear();
}

std::string WebRequest::EscapeURL(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text)
    {
        // Unsigned, so that the shift below gives an index of 0 to 15 for bytes above 0x7F too:
        // 0xE9 becomes "%E9", where a negative char would index outside the digits.
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
            out += c;
        else if (c == ' ')
            out += '+';
        else
        {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        }
    }
    return out;
}

std::string WebRequest::UnEscapeURL(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // Both digits must lie inside the text, so a "%4" at the end is copied as it stands.
        if (c == '+')
            out += ' ';
        else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0)
        {
            // "%2F" gives 2 * 16 + 15 = 47, the slash. The digits are then skipped here and the
            // percent sign by the loop's own step.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        }
        else
            out += c;
    }
    return out;
}

}  // namespace engine
