/*
 * Records each request to open the keyboard in one shared list, created on first use, and displays
 * nothing.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
std::vector<TouchScreenKeyboard::Request>& Requests()
{
    static std::vector<TouchScreenKeyboard::Request>* requests = []
    {
        auto* created = new std::vector<TouchScreenKeyboard::Request>;
        // Clearing in place keeps the reference from `GetOpenRequests` valid across a reset,
        // though references to single requests are not.
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *requests;
}
}  // namespace

void TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type, bool autocorrection,
                               bool multiline, bool secure, bool alert)
{
    Requests().push_back({std::move(text), type, autocorrection, multiline, secure, alert});
}

const std::vector<TouchScreenKeyboard::Request>& TouchScreenKeyboard::GetOpenRequests()
{
    return Requests();
}

}  // namespace engine
