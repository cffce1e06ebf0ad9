#pragma once

#include <string>
#include <vector>

#include "engine/event/Subscription.h"

namespace holms::app
{
/// Listens to the game's own events of a level's road (the intro's end and the acts, the lantern's light
/// and its carriers, the vines' blocks, uses of interactive objects and of the interact button, the end
/// beacon, the level end) and writes each down when it happens, for the run's summary and trace.
///
/// Made before the level's first frame; `WatchLevel` then also listens to the level's lantern and
/// interactive objects. The handlers on level objects die with those objects, so keep the recorder
/// until the engine has been reset.
class RoadEvents
{
public:
    struct Entry
    {
        int frame = 0;
        double seconds = 0.0;
        std::string text;
    };

    RoadEvents();
    RoadEvents(const RoadEvents&) = delete;
    RoadEvents& operator=(const RoadEvents&) = delete;

    /// Listens to the objects of the loaded level.
    void WatchLevel();
    /// The frame whose events are being written down next.
    void SetFrame(int frame) { currentFrame = frame; }

    /// The events written down since the last call.
    std::vector<Entry> TakeNew();
    const std::vector<Entry>& All() const { return entries; }

    bool levelEnded() const { return _levelEnded; }
    bool beaconLit() const { return _beaconLit; }
    /// The level has an end beacon.
    bool hasBeacon() const { return _hasBeacon; }

private:
    void Note(std::string text);

    std::vector<engine::Subscription> subscriptions;
    std::vector<Entry> entries;
    size_t taken = 0;
    int currentFrame = 0;
    bool _levelEnded = false;
    bool _beaconLit = false;
    bool _hasBeacon = false;
    bool introRunning = true;
    std::string lanternCarrier;
};

}  // namespace holms::app
