/*
 * Destroys the object when a reported level change matches either configured name.
 */
#include "flow/scenes/DestroyOnSceneChange.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace holms
{
void DestroyOnSceneChange::OnSceneChange(const std::string& previousLevelName,
                                         const std::string& nextLevelName)
{
    // Reloading the same level counts as no change, even if its name is configured.
    if (previousLevelName == nextLevelName)
        return;
    // Without the empty test, an unset field would match an empty level name.
    const bool leaving = !destroyFromLevelName.empty() && previousLevelName == destroyFromLevelName;
    const bool entering = !destroyToLevelName.empty() && nextLevelName == destroyToLevelName;
    if (!leaving && !entering)
        return;
    engine::LogMessage("destroy!", this);
    engine::Object::Destroy(GetGameObject());
}

}  // namespace holms
