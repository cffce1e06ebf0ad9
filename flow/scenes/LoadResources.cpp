#include "flow/scenes/LoadResources.h"

#include "engine/content/Resources.h"

namespace holms
{
void LoadResources::OnEnable()
{
    // The store keeps what it loads; the list it hands back is not needed.
    for (const std::string& folder : resourceFolders)
        (void)engine::Resources::LoadAll(folder);
}

}  // namespace holms
