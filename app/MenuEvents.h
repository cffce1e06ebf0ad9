#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/event/Subscription.h"

namespace holms::app
{
/// What the intro's title menu does, noted for the run's summary: the menu shown at the intro's menu
/// frame, the button taken (a new game, or the quick continue to the map), the intro cinematic and its
/// skip by holding.
///
/// `WatchScene` for each scene as it loads; the handlers on a menu's buttons go with the menu.
class MenuEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit MenuEvents(Note note);
    MenuEvents(const MenuEvents&) = delete;
    MenuEvents& operator=(const MenuEvents&) = delete;

    void WatchScene(engine::Scene scene);

private:
    Note note;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace holms::app
