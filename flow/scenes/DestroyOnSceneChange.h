#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace holms
{
/// Destroys its object on a change between two levels when the change leaves `destroyFromLevelName` or
/// enters `destroyToLevelName` (an empty name matches nothing). No event calls it: scenes that want
/// the rule call `OnSceneChange` themselves.
class DestroyOnSceneChange : public engine::Behaviour
{
public:
    void OnSceneChange(const std::string& previousLevelName, const std::string& nextLevelName);

    template <class V>
    void Fields(V& v)
    {
        v("destroyFromLevelName", destroyFromLevelName);
        v("destroyToLevelName", destroyToLevelName);
    }

    std::string destroyFromLevelName;
    std::string destroyToLevelName;
};

}  // namespace holms
