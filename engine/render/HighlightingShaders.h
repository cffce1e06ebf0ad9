#pragma once

#include <string>
#include <vector>

namespace engine
{
/// The outline-glow effect's shaders, prepared once before the first glow is drawn: the blur, cut and
/// composite shaders and the highlighters' opaque and transparent shaders, by name. The stand-in keeps
/// what it was given; `Engine::Reset` forgets it.
class HighlightingShaders
{
public:
    static void Initialise(std::vector<std::string> blurCutComposite, std::string opaque,
                           std::string transparent);
    static bool IsInitialised();
    static int GetInitialiseCount();
    static const std::vector<std::string>& GetBlurCutComposite();
    static const std::string& GetOpaqueShader();
    static const std::string& GetTransparentShader();
};

}  // namespace engine
