/*
 * Holds only compile-time numbers and names, with no behaviour. Code such as MappedInput passes
 * them to the engine's input mapping, which looks up its own data by the same numbers. A value
 * changed here must therefore change in the mapping data too, or a read would reach another action
 * or none.
 */
#pragma once

namespace holms
{
/// The ids the input mapping gives the game's actions, categories, layouts, players and custom
/// controllers. The bindings of physical inputs to these ids are the mapping's data.
struct MappedConsts
{
    // MappedInput reads MoveTime, the two camera actions, UIHorizontal and UIVertical as axes, and
    // submit, cancel, options, interact, shift and share as buttons.
    struct Action
    {
        static constexpr int UISubmit = 4;
        static constexpr int UICancel = 5;
        static constexpr int UIOptions = 6;
        static constexpr int MoveTime = 7;
        static constexpr int Interact = 8;
        static constexpr int CameraPitch = 9;
        static constexpr int CameraPan = 10;
        static constexpr int UIHorizontal = 11;
        static constexpr int UIVertical = 12;
        static constexpr int ExtraAction = 13;
        static constexpr int Shift = 14;
        static constexpr int ShareButton = 15;
    };

    struct Category
    {
        static constexpr int Default = 0;
    };

    // Each controller kind numbers its layouts separately, so the repeated 0 means something only
    // together with its kind.
    struct Layout
    {
        struct Joystick
        {
            static constexpr int Default = 0;
        };
        struct Keyboard
        {
            static constexpr int Default = 0;
        };
        struct Mouse
        {
            static constexpr int Default = 0;
        };
        struct CustomController
        {
            static constexpr int Default = 0;
        };
    };

    // MappedInput::Awake makes Player0 the primary player, the one all its reads go through.
    struct Player
    {
        static constexpr int System = 9999999;
        static constexpr int Player0 = 0;
    };

    /// The on-screen touch controls.
    struct CustomTouchControls
    {
        static constexpr const char* name = "CustomTouchControls";
        static constexpr int sourceId = 2;
        struct Axis
        {
            static constexpr int LeftAxisX = 0;
            static constexpr int LeftAxisY = 1;
        };
        // These number the controller's own elements, not actions: Interact is 2 here but 8 in
        // Action. Axes hold 0 and 1, so no number occurs twice within this controller.
        struct Button
        {
            static constexpr int Interact = 2;
            static constexpr int PauseButton = 3;
            static constexpr int SecondaryClick = 5;
            static constexpr int ShareButton = 6;
        };
    };

    /// An external keyboard whose keystrokes the host app delivers.
    struct CustomKeyboardController
    {
        static constexpr const char* name = "CustomKeyboardController";
        static constexpr int sourceId = 3;
        // The numbers jump from 2 to 7; keep the gap, since the mapping data refers to these
        // values.
        struct Button
        {
            static constexpr int Escape = 0;
            static constexpr int Enter = 1;
            static constexpr int Space = 2;
            static constexpr int Up = 7;
            static constexpr int Down = 8;
            static constexpr int Left = 9;
            static constexpr int Right = 10;
        };
    };
};

}  // namespace holms
