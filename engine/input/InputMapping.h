#pragma once

#include <vector>

#include "engine/event/Event.h"
#include "engine/input/Controller.h"
#include "engine/input/InputMappingData.h"
#include "engine/input/Player.h"

namespace engine
{
/// The input-mapping package: players by id, the controllers (keyboard, mouse, pads, the game's custom
/// controllers), and the actions each player's controllers give through the bindings of its data
/// (`InputMappingData`, `InputMappingData::Default()` until replaced).
///
/// Each frame, at its beginning and after the devices are sampled (before any component starts or
/// updates): `inputSourceUpdate` is raised (the game writes its custom controllers there), then every
/// controller's elements and every player's actions are evaluated, then the last active controller is
/// settled and its change notified. Nothing of this runs while the package is not ready.
///
/// Players and controllers are engine objects owned by the package: keep `Ref`s across frames.
/// The package starts (and puts its step into the frame) when it is first used. `Engine::Reset` rebuilds
/// everything from the default data (the old handles read none), makes the package ready and clears its
/// events.
class InputMapping
{
public:
    static bool IsReady();
    /// Stopping the package leaves every action idle and forgets the last active controller.
    static void SetReady(bool ready);

    // Players.

    /// Null when the data has no player of that id.
    static Player* GetPlayer(int playerId);
    static std::vector<Player*> GetPlayers();

    // Controllers.

    static Controller* GetKeyboard();
    static Controller* GetMouse();
    /// A pad connects: it gets the next joystick id, `controllerConnected` is raised, and it is given to
    /// the first playing player that takes pads (if any).
    static Controller* AddJoystick(const JoystickSettings& settings = {});
    /// The pad disconnects: it is taken from its players and its handles read none, then
    /// `controllerDisconnected` is raised with it (the pointer stays valid until the next frame's
    /// input step). Anything else is ignored.
    static void RemoveJoystick(Controller* joystick);
    static std::vector<Controller*> GetJoysticks();
    /// The custom controller made from the definition of that source id, or null.
    static Controller* FindCustomControllerBySourceId(int sourceId);
    static std::vector<Controller*> GetCustomControllers();
    /// Every controller the package has: keyboard, mouse, custom controllers and connected pads.
    static int GetControllerCount();
    /// Takes every pad away from every player (they stay connected, owned by nobody).
    static void RemoveJoysticksFromAllPlayers();
    /// Gives each pad that no player owns to the first playing player that takes pads. The package
    /// does it when a pad connects and when a player starts playing.
    static void AssignFreeJoysticks();

    /// The controller that gave input most recently (a button went down, an axis moved, the mouse
    /// moved); null before any did.
    static Controller* GetLastActiveController();

    // Data.

    static const InputMappingData& GetMappingData();
    /// Replaces the data: players and custom controllers are made anew from it (old handles read none;
    /// pads stay connected and are given out again), every action starts idle.
    static void SetMappingData(InputMappingData data);
    static const InputActionDef* FindAction(int actionId);

    /// Order of the package's update among the `FrameDriver::frameBegin` hooks: after the devices are
    /// sampled (`Input::kSampleHookOrder`).
    static constexpr int kUpdateHookOrder = 100;

    /// Raised each frame before the controllers are read: write custom controller values here.
    static inline Event<> inputSourceUpdate;
    /// With the new last active controller (valid during the call).
    static inline Event<Controller*> lastActiveControllerChanged;
    static inline Event<Controller*> controllerConnected;
    static inline Event<Controller*> controllerDisconnected;
};

}  // namespace engine
