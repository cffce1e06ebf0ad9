#include "platform/DebugOptions.h"

#include "engine/prefs/PlayerPrefs.h"
#include "flow/GlobalGameSettings.h"
#include "foundation/EventExtensions.h"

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

}  // namespace holms
