#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/event/Subscription.h"
#include "engine/physics/Joint.h"

namespace holms
{
class AddExplosiveForce;
class BouyancyTakeoverAfterPhysics;
class FootstepPlayer;
class IConfigurableStartTime;
class WispPlayer;
}  // namespace holms

namespace holms::app
{
/// What the props, characters and effects of a level do that no event of the game announces, noted as
/// it happens for the run's summary: recorded falls and cloth starting (and scrubbed back before their
/// start), props handed over to the waves, blasts, joints breaking, the float grids and ropes a level
/// holds, the wisps shown, each character's footsteps changing ground and its climbs.
///
/// `WatchScene` for each scene as it loads, `Look` once a frame; it keeps handles only, so objects may
/// go at any time.
class SceneEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit SceneEvents(Note note);
    SceneEvents(const SceneEvents&) = delete;
    SceneEvents& operator=(const SceneEvents&) = delete;

    void WatchScene(engine::Scene scene);
    /// `stageTime`: the stage clock after the frame.
    void Look(float stageTime);

private:
    // A behaviour whose state is a yes or no of the clock or of its own, with the lines for each way.
    struct Switch
    {
        engine::Ref<engine::Component> component;
        std::function<bool(engine::Component&, float stageTime)> state;
        std::string on;
        std::string off;
        bool seen = false;
        bool was = false;
    };
    struct WatchedJoint
    {
        engine::Ref<engine::Joint> joint;
        engine::Ref<engine::GameObject> object;
    };
    struct WatchedWisps
    {
        engine::Ref<WispPlayer> player;
        bool shown = false;
    };
    // What a character's feet last sounded: a ground's footstep group, or a ladder.
    struct Walker
    {
        engine::Ref<FootstepPlayer> player;
        std::string ground;
        bool climbing = false;
    };

    void HeardFootstepPlayer(FootstepPlayer* player, const std::string& group);

    Note note;
    std::vector<Switch> switches;
    std::vector<WatchedJoint> joints;
    std::vector<WatchedWisps> wisps;
    std::vector<Walker> walkers;
    engine::Subscription footsteps;
};

}  // namespace holms::app
