#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine
{
/// A set of shader variants that can be compiled ahead of their first use. There is no GPU: warming
/// the collection up marks it warmed and lets `warmUpSeconds` of real time pass inside the call, as the
/// blocking compile would, so that code that slices the work over frames can be tested.
class ShaderVariantCollection final : public DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("shaders", shaders);
        v("warmUpSeconds", warmUpSeconds);
    }

    bool IsWarmedUp() const { return warmedUp; }
    /// Blocks for `warmUpSeconds` of real time; a collection already warm returns at once.
    void WarmUp();
    int GetWarmUpCount() const { return warmUps; }

    /// Names of the shaders whose variants it lists.
    std::vector<std::string> shaders;
    /// Real seconds one warm-up takes.
    float warmUpSeconds = 0.0f;

private:
    bool warmedUp = false;
    int warmUps = 0;
};

}  // namespace engine
