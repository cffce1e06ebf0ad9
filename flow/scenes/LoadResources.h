#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace holms
{
/// Brings the assets of resource folders into memory ahead of their first use, each time it is
/// enabled.
class LoadResources : public engine::Behaviour
{
public:
    void OnEnable() override;

    template <class V>
    void Fields(V& v)
    {
        v("resourceFolders", resourceFolders);
    }

    /// Folder paths below the resource store's root.
    std::vector<std::string> resourceFolders;
};

}  // namespace holms
