#include "platform/DebugOptions.h"

#include "engine/prefs/PlayerPrefs.h"
#include "flow/GlobalGameSettings.h"
#include "foundation/EventExtensions.h"
#include "stagetime/TrailerTimeManager.h"

namespace holms
{
DebugOptions& DebugOptions::Current()
{
    static DebugOptions current;
    return current;
}

bool DebugOptions::DemoTimeoutEnabled() const
{
    return GlobalGameSettings::Get().DoPauseTimeout() && engine::PlayerPrefs::GetInt(DemoTimeoutKey, 1) == 1;
}

void DebugOptions::DemoTimeoutEnabled(bool value)
{
    if (!GlobalGameSettings::Get().DoPauseTimeout())
        return;
    engine::PlayerPrefs::SetInt(DemoTimeoutKey, value ? 1 : 0);
    EventExtensions::CallSafe(OnDemoTimeoutChanged, value);
}

bool DebugOptions::ShowTimeDisplay() const
{
    const TrailerTimeManager* trailer = TrailerTimeManager::instance();
    return trailer && trailer->showTrailerTime();
}

void DebugOptions::ShowTimeDisplay(bool value)
{
    if (const TrailerTimeManager* trailer = TrailerTimeManager::instance())
        trailer->showTrailerTime(value);
}

}  // namespace holms
