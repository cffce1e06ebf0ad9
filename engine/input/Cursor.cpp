/*
 * Keeps one visibility flag for the whole process, created as true on first use and put back to
 * true by an engine reset hook.
 */
#include "engine/input/Cursor.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
bool& Visible()
{
    static bool* visible = []
    {
        auto* created = new bool(true);
        Engine::AddResetHook([created] { *created = true; });
        return created;
    }();
    return *visible;
}
}  // namespace

bool Cursor::IsVisible()
{
    return Visible();
}

void Cursor::SetVisible(bool visible)
{
    Visible() = visible;
}

}  // namespace engine
