#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms::app
{
/// Listens to the game's own events of a level's road (the intro's end and the acts, the lantern's light
/// and its carriers, the vines' blocks, uses of interactive objects and of the interact button, the end
/// beacon, the level end) and writes each down when it happens, for the run's summary and trace.
///
/// Made before the level's first frame; `WatchLevel` then also listens to the level's lantern and
/// interactive objects, and looks after each frame for the jumpers' jumps and landings. The handlers on level
/// objects die with those objects, so keep the recorder until the engine has been reset.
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

    /// The events written down since the last call (a jumper's jumps and landings are looked for first).
    std::vector<Entry> TakeNew();
    const std::vector<Entry>& All() const { return entries; }

    bool levelEnded() const { return _levelEnded; }
    bool beaconLit() const { return _beaconLit; }
    /// The level has an end beacon.
    bool hasBeacon() const { return _hasBeacon; }

private:
    // A jumper of the level and the landing point it stands on (none while it flies).
    struct Jumper
    {
        engine::Ref<StageTimeObjectController> controller;
        std::string standingOn;
        bool seen = false;
    };

    void Note(std::string text);
    // Writes down each jumper that took off from or came down on a landing point since the last look.
    void NoteJumps();

    std::vector<engine::Subscription> subscriptions;
    std::vector<Entry> entries;
    size_t taken = 0;
    int currentFrame = 0;
    bool _levelEnded = false;
    bool _beaconLit = false;
    bool _hasBeacon = false;
    bool introRunning = true;
    std::string lanternCarrier;
    std::vector<Jumper> jumpers;
    float lastStageTime = 0.0f;
};

}  // namespace holms::app
