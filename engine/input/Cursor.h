#pragma once

namespace engine
{
/// The system's mouse cursor. Visible by default and again after `Engine::Reset`.
class Cursor
{
public:
    static bool IsVisible();
    static void SetVisible(bool visible);
};

}  // namespace engine
