/*
 * Copies animated weights into the director's layer table and into scene shots found by object
 * name. `Update` handles layers first, and only while a director exists; shots are handled either
 * way. An entry that is on writes its value out, while outside play an entry that is off reads the
 * live value back in.
 */
#include "camera/director/SetCameraWeights.h"

#include "camera/director/CameraController.h"
#include "camera/shots/CameraShotData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/LogFormat.h"

namespace holms
{
CameraShotData* SetCameraWeights::FindShot(std::string_view shotName)
{
    // A remembered shot that has gone (its level was unloaded) is looked for again, so a reloaded
    // level's shot of the same name is found.
    if (auto known = shotMap.find(shotName); known != shotMap.end() && known->second.Get())
        return known->second.Get();
    CameraShotData* found = nullptr;
    // Inactive objects are searched too. The loop runs to the end, so of several shots with the
    // same name the last one visited is returned and remembered.
    for (CameraShotData* shot : engine::FindObjectsOfType<CameraShotData>(true))
    {
        if (shot->GetGameObject()->GetName() != shotName)
            continue;
        shotMap[std::string(shotName)] = shot;
        found = shot;
    }
    return found;
}

void SetCameraWeights::Update()
{
    CameraController* director = CameraController::instance();
    const bool playing = engine::Application::IsPlaying();
    if (director)
    {
        CameraShotPriorityStack& priorities = director->priorities;
        auto& weights = priorities.RawData();
        // Entries are matched to layers by index, so a list of the wrong size is replaced outright
        // by the live weights, with each entry off.
        if (layerWeightOverrides.size() != weights.size())
            layerWeightOverrides.assign(weights.begin(), weights.end());
        if (lastFrame.size() != layerWeightOverrides.size())
            lastFrame.assign(layerWeightOverrides.size(), 0.0f);
        for (size_t i = 0; i < layerWeightOverrides.size(); ++i)
        {
            LayerWeightOverride& entry = layerWeightOverrides[i];
            if (entry.update)
            {
                // The test is against the last written value, not the live one: with the entry
                // resting at 0.5, a 0.2 set elsewhere stands until the entry moves.
                if (entry.weight != lastFrame[i])
                {
                    lastFrame[i] = entry.weight;
                    weights[i] = entry.weight;
                }
            }
            else if (!playing)
            {
                // Keeping both copies equal to the live weight means that switching the entry on
                // writes nothing until its value changes.
                lastFrame[i] = weights[i];
                entry.weight = weights[i];
            }
        }
    }
    for (CameraName& entry : cameras)
    {
        if (entry.update)
        {
            if (CameraShotData* shot = FindShot(entry.name))
                shot->weight = entry.weight;
            else
                engine::LogWarningFormat(this, "Failed to find shot named {0} in any open scene", entry.name);
        }
        else if (!playing)
        {
            if (const CameraShotData* shot = FindShot(entry.name))
                entry.weight = shot->weight;
        }
    }
}

}  // namespace holms
