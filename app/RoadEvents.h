#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/CameraEvents.h"
#include "app/CharacterEvents.h"
#include "app/InteractionEvents.h"
#include "app/MenuEvents.h"
#include "app/RumbleEvents.h"
#include "app/SceneEvents.h"
#include "app/TimeEvents.h"
#include "engine/animation/Animator.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/event/Subscription.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
class GraphicsQualityManager;
}

namespace holms::app
{
/// Listens to the game's own events of the road (game states, scenes and levels loaded, levels finished,
/// options changed, the intro's end and the acts, the lantern's light and its carriers, the vines'
/// blocks, uses of interactive objects and of the interact button, the end beacon, the level end, the
/// outro and the credits, achievements unlocked, saves written) and writes each down when it happens,
/// for the run's summary and trace.
///
/// Made before the first scene loads; it listens to the lantern and interactive objects of every scene
/// as it loads. The handlers on level objects die with those objects, so keep the recorder until the
/// engine has been reset. `Poll` once a frame notes what the game announces by no event (the options
/// changed, the achievements reported to the platform).
/// Each frame it also looks for the jumpers' jumps and landings, for the states the map markers'
/// animators move to, for the tracks the playlist controllers play and for the controllers pushed on
/// the stage clock (with glitch time's entries and exits, `TimeEvents`).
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

    /// Notes what changed since the last call without an event of its own.
    void Poll();
    /// Writes down a line the app itself has to say (saves written, data kept aside).
    void Note(std::string text);
    /// The frame whose events are being written down next.
    void SetFrame(int frame)
    {
        currentFrame = frame;
        framesRunning = true;
    }

    /// The events written down since the last call (a jumper's jumps and landings are looked for first).
    std::vector<Entry> TakeNew();
    const std::vector<Entry>& All() const { return entries; }

    bool levelEnded() const { return _levelEnded; }
    /// The game states entered, in order.
    const std::vector<std::string>& gameStates() const { return _gameStates; }
    /// The levels the game finished in this run, in order.
    const std::vector<std::string>& levelsFinished() const { return _levelsFinished; }
    bool beaconLit() const { return _beaconLit; }
    /// The level has an end beacon.
    bool hasBeacon() const { return _hasBeacon; }

private:
    /// Listens to the lantern and interactive objects of a scene that has just loaded.
    void WatchScene(engine::Scene scene);
    // A jumper of the level and the landing point it stands on (none while it flies).
    struct Jumper
    {
        engine::Ref<StageTimeObjectController> controller;
        std::string standingOn;
        bool seen = false;
    };

    // Writes down each option of the player's preferences and of the graphics quality that changed since
    // the last look (the first look, and the first after a save loads, only takes their values).
    void NoteOptions();
    void NoteChanges(const std::vector<std::pair<const char*, std::string>>& now,
                     std::vector<std::string>& before, bool& seen);
    std::vector<std::string> preferences;
    bool preferencesSeen = false;
    engine::Ref<GraphicsQualityManager> graphicsManager;
    std::vector<std::string> graphicsOptions;
    bool graphicsSeen = false;
    /// The level marked finished since the last level loaded (the game marks it more than once).
    std::string finishedSinceLoad;

    // Writes down each jumper that took off from or came down on a landing point since the last look.
    void NoteJumps();
    // Writes down each map marker's animator that moved to another state since the last look.
    void NoteMarkerStates();

    // A map marker's animator and the state each of its layers was in at the last look.
    struct MarkerAnimator
    {
        engine::Ref<engine::Animator> animator;
        std::string marker;
        std::vector<int32_t> states;
    };
    std::vector<MarkerAnimator> markerAnimators;
    // Writes down each playlist controller that started another track, or stopped, since the last look.
    void NotePlaylists();
    struct WatchedPlaylist
    {
        engine::Ref<engine::PlaylistController> controller;
        std::string track;
    };
    std::vector<WatchedPlaylist> playlists;

    std::vector<engine::Subscription> subscriptions;
    std::vector<Entry> entries;
    SceneEvents sceneEvents{[this](std::string text) { Note(std::move(text)); }};
    CharacterEvents characterEvents{[this](std::string text) { Note(std::move(text)); }};
    CameraEvents cameraEvents{[this](std::string text) { Note(std::move(text)); }};
    MenuEvents menuEvents{[this](std::string text) { Note(std::move(text)); }};
    InteractionEvents interactionEvents{[this](std::string text) { Note(std::move(text)); }};
    RumbleEvents rumbleEvents{[this](std::string text) { Note(std::move(text)); }};
    TimeEvents timeEvents{[this](std::string text) { Note(std::move(text)); }};
    size_t taken = 0;
    int currentFrame = 0;
    /// The first frame has begun: scenes loaded from now on are the game's doing.
    bool framesRunning = false;
    bool _levelEnded = false;
    bool _beaconLit = false;
    bool _hasBeacon = false;
    bool introRunning = true;
    std::string lanternCarrier;
    std::vector<std::string> _gameStates;
    std::vector<std::string> _levelsFinished;
    size_t platformRequestsSeen = 0;
    std::vector<Jumper> jumpers;
    float lastStageTime = 0.0f;
};

}  // namespace holms::app
