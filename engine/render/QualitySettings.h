#pragma once

namespace engine
{
/// The engine's rendering quality switches that the game reads. Back to the defaults at `Engine::Reset`.
class QualitySettings
{
public:
    /// Multisample count of the back buffer: 0 (off), 2, 4 or 8.
    static int GetAntiAliasing();
    static void SetAntiAliasing(int samples);
};

}  // namespace engine
