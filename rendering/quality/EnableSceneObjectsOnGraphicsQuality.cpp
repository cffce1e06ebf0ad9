#include "rendering/quality/EnableSceneObjectsOnGraphicsQuality.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "rendering/quality/GraphicsQualityManager.h"

namespace holms
{
void EnableSceneObjectsOnGraphicsQuality::Start()
{
    EnableOrDisableObjects();
    qualityChanged = GraphicsQualityManager::OnQualityLevelChanged.Subscribe(
        this, [this] { HandleOnQualityLevelChanged(); });
}

void EnableSceneObjectsOnGraphicsQuality::OnDestroy()
{
    qualityChanged = {};
}

void EnableSceneObjectsOnGraphicsQuality::EnableOrDisableObjects()
{
    GraphicsQualityManager* manager = GraphicsQualityManager::instance();
    if (!manager)
    {
        // Nothing says which level is current, so the objects stay as the scene has them. A level opened
        // on its own, without the game's global scene, is in that case: it is said, not warned of.
        engine::LogMessage("EnableSceneObjectsOnGraphicsQuality: there is no GraphicsQualityManager", this);
        return;
    }
    const auto level = static_cast<int32_t>(manager->GetGraphicsQuality());
    const bool listed =
        std::find(onGraphicsQuality.begin(), onGraphicsQuality.end(), level) != onGraphicsQuality.end();
    for (const engine::Ref<engine::GameObject>& object : objectsToEnable)
    {
        if (engine::GameObject* live = object.Get())
            live->SetActive(listed);
    }
    for (const engine::Ref<engine::GameObject>& object : objectsToDisable)
    {
        if (engine::GameObject* live = object.Get())
            live->SetActive(!listed);
    }
}

}  // namespace holms
