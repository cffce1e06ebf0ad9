#pragma once

#include <string>

namespace engine
{
/// Names an animator controller asset by its asset identifier, without loading it. Tools read it to
/// build rigs; nothing resolves it at run time.
struct AnimatorControllerReference
{
    bool IsSet() const { return !assetIdentifier.empty(); }

    template <class V>
    void Fields(V& v)
    {
        v("assetIdentifier", assetIdentifier);
    }

    std::string assetIdentifier;
};

}  // namespace engine
