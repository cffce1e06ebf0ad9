/*
 * Looks shots up by a linear search in which the first match wins, and hands out stock names. The
 * pointers returned lead into the `shots` vector itself, so edits through them change the group.
 */
#include "camera/shots/CameraShotGroup.h"

#include "engine/log/Log.h"

namespace holms
{
CameraShot* CameraShotGroup::GetCameraShot(std::string_view name)
{
    for (CameraShot& shot : shots)
    {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

CameraShot* CameraShotGroup::GetCameraShot(int32_t uniqueID)
{
    for (CameraShot& shot : shots)
    {
        if (shot.uniqueID == uniqueID)
            return &shot;
    }
    engine::LogError("Snapshot with id: " + std::to_string(uniqueID) + " NOT FOUND");
    return nullptr;
}

std::string CameraShotGroup::GetUnusedName() const
{
    for (std::string_view candidate : kStockNames)
    {
        bool used = false;
        for (const CameraShot& shot : shots)
        {
            // A stock name counts as used when it appears anywhere in a shot's name, so
            // "AlphaWide" rules out "Alpha".
            if (!shot.name.empty() && shot.name.find(candidate) != std::string::npos)
            {
                used = true;
                break;
            }
        }
        if (!used)
            return std::string(candidate);
    }
    return "Cam" + std::to_string(shots.size());
}

void CameraShotGroup::FixCameraNames()
{
    // Names change in place and in order, so each new name is seen by the choices after it:
    // "Wide", "Wide" and an unnamed shot become "Wide", "Alpha" and "Bravo".
    for (size_t i = 0; i < shots.size(); ++i)
    {
        bool rename = shots[i].name.empty();
        for (size_t earlier = 0; earlier < i && !rename; ++earlier)
            rename = shots[earlier].name == shots[i].name;
        if (rename)
            shots[i].name = GetUnusedName();
    }
}

}  // namespace holms
