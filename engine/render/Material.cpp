#include "engine/render/Material.h"

#include "engine/render/Graphics.h"

namespace engine
{
bool Material::SetPass(int pass)
{
    Graphics::SetActivePass(*this, pass);
    return true;
}

}  // namespace engine
