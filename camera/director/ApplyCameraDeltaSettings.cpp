#include "camera/director/ApplyCameraDeltaSettings.h"

#include <algorithm>

namespace holms
{
void ApplyCameraDeltaSettings::OnEnable()
{
    // Entries of destroyed components are dropped here, so the list does not grow across levels.
    std::erase_if(_activeDeltas, [this](const engine::Ref<ApplyCameraDeltaSettings>& entry)
                  { return !entry || entry.Get() == this; });
    _activeDeltas.emplace_back(this);
}

void ApplyCameraDeltaSettings::OnDisable()
{
    std::erase_if(_activeDeltas, [this](const engine::Ref<ApplyCameraDeltaSettings>& entry)
                  { return !entry || entry.Get() == this; });
}

}  // namespace holms
