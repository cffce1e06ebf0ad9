/*
 * Gives local calendar time from the system clock, unless a held moment, kept in one shared
 * optional, takes its place.
 */
#include "engine/time/WallClock.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
std::optional<LocalDateTime>& Held()
{
    static std::optional<LocalDateTime>* held = []
    {
        // Never deleted, so the pointer captured by the reset hook stays valid.
        auto* created = new std::optional<LocalDateTime>;
        Engine::AddResetHook([created] { created->reset(); });
        return created;
    }();
    return *held;
}
}  // namespace

LocalDateTime WallClock::Now()
{
    if (Held())
        return *Held();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

void WallClock::Hold(std::optional<LocalDateTime> moment)
{
    Held() = moment;
}

}  // namespace engine
