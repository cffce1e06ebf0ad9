#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
enum class TouchScreenKeyboardType : int32_t
{
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
};

/// The system's on-screen keyboard. There is no screen here: each open is recorded, in order, with
/// what it asked for. Forgotten at `Engine::Reset`.
class TouchScreenKeyboard
{
public:
    struct Request
    {
        std::string text;
        TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
        bool autocorrection = true;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
    };

    static void Open(std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                     bool autocorrection = true, bool multiline = false, bool secure = false,
                     bool alert = false);
    static const std::vector<Request>& GetOpenRequests();
};

}  // namespace engine
