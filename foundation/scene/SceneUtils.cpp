/*
 * Climbs from the transform's parent to the root and stops at the first lower-cased name that
 * contains "static", so "NonStatic_Props" matches too; a root object has no ancestors and gives
 * false.
 */
#include "foundation/scene/SceneUtils.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextUtils.h"

namespace holms::SceneUtils
{
bool IsUnderStaticHeirarchy(const engine::Transform* transform)
{
    if (!transform)
    {
        engine::LogError("SceneUtils.IsUnderStaticHeirarchy: the transform is missing");
        return false;
    }
    for (const engine::Transform* up = transform->GetParent(); up; up = up->GetParent())
    {
        if (engine::ToLowerInvariant(up->GetName()).find("static") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace holms::SceneUtils
