/*
 * Checks the input mapping data in three stages: the built-in default, the refusal of faulty JSON,
 * and a parsed mapping that is put to work. Parse fills a data object or reports its problems by
 * path, and leaves the object alone when it fails. SetMappingData then replaces the running
 * set-up, after which key, pad and custom controller values reach the new actions at the next
 * step.
 */
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/FieldErrors.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputMappingData.h"
#include "engine/input/StandardElements.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
// Adds nothing of its own; it gives these tests the engine set-up of the base fixture under a
// separate name.
class InputMappingDataTest : public EngineTest
{
};
}  // namespace

TEST_F(InputMappingDataTest, DefaultHoldsTheGameActionsAndCustomControllers)
{
    const InputMappingData& data = InputMappingData::Default();
    const std::pair<int, const char*> actions[] = {
        {4, "UISubmit"},    {5, "UICancel"},     {6, "UIOptions"},  {7, "MoveTime"},
        {8, "Interact"},    {9, "CameraPitch"},  {10, "CameraPan"}, {11, "UIHorizontal"},
        {12, "UIVertical"}, {13, "ExtraAction"}, {14, "Shift"},     {15, "ShareButton"},
    };
    // Together with the lookups below, the count makes sure that the default holds these actions
    // and no others.
    ASSERT_EQ(data.actions.size(), std::size(actions));
    for (const auto& [id, name] : actions)
    {
        SCOPED_TRACE(name);
        const InputActionDef* action = data.FindAction(id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->name, name);
        // Ids 7 and 9 to 12 are the axes; 8 sits between them but is a button.
        const bool axis = id == 7 || (id >= 9 && id <= 12);
        EXPECT_EQ(action->type, axis ? InputActionType::Axis : InputActionType::Button);
    }

    const CustomControllerDef* touch = data.FindCustomControllerBySourceId(2);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->name, "CustomTouchControls");
    // Ids are not positions: 4 is not used, so the fifth entry has id 5. The loop compares entry
    // by entry, which makes the order part of the check.
    const std::pair<int, const char*> touchElements[] = {{0, "LeftAxisX"},      {1, "LeftAxisY"},
                                                         {2, "Interact"},       {3, "PauseButton"},
                                                         {5, "SecondaryClick"}, {6, "ShareButton"}};
    // Must stop the test on a mismatch, because the loop runs over the loaded elements and would
    // read past the end of the table if there were more of them.
    ASSERT_EQ(touch->elements.size(), std::size(touchElements));
    for (size_t i = 0; i < touch->elements.size(); ++i)
    {
        EXPECT_EQ(touch->elements[i].id, touchElements[i].first);
        EXPECT_EQ(touch->elements[i].name, touchElements[i].second);
        // The axes are listed ahead of the buttons, and this controller has two of them.
        EXPECT_EQ(touch->elements[i].type,
                  i < 2 ? ControllerElementType::Axis : ControllerElementType::Button);
    }

    const CustomControllerDef* keyboard = data.FindCustomController("CustomKeyboardController");
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->sourceId, 3);
    const std::pair<int, const char*> keyboardElements[] = {
        {0, "Escape"}, {1, "Enter"}, {2, "Space"}, {7, "Up"}, {8, "Down"}, {9, "Left"}, {10, "Right"}};
    ASSERT_EQ(keyboard->elements.size(), std::size(keyboardElements));
    for (size_t i = 0; i < keyboard->elements.size(); ++i)
    {
        EXPECT_EQ(keyboard->elements[i].id, keyboardElements[i].first);
        EXPECT_EQ(keyboard->elements[i].name, keyboardElements[i].second);
    }

    ASSERT_EQ(data.players.size(), 2u);
    EXPECT_EQ(data.players[0].name, "Player0");
    // The system player has a fixed id far from the ordinary ones, so code has to look it up by id
    // and not by position.
    EXPECT_EQ(data.players[1].id, 9999999);
    EXPECT_EQ(data.players[1].name, "System");
}

// Each case is a small document with one fault, paired with the message it should give. Messages
// start with the path of the faulty member, such as "players[0].name"; the first two cases fail as
// a whole document and have no path.
TEST_F(InputMappingDataTest, BadDataIsRefusedWithEveryProblemNamed)
{
    struct Case
    {
        const char* json;
        const char* error;
    };
    // Some rules show only by comparison. An empty player list is an error, while a document
    // without one gets the default players. Axes and buttons of a custom controller share one set
    // of ids, so an axis 0 and a button 0 collide. A binding may name its action by name or by id,
    // and both forms appear below.
    const Case cases[] = {
        {"{", "syntax error"},
        {"[]", "expected an object, found an array"},
        {R"({"action": []})", "action: unknown member"},
        {R"({"players": []})", "players: at least one player is needed"},
        {R"({"players": [{"id": 0}]})", "players[0].name: missing"},
        {R"({"players": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
         "players[1].id: player 1 is listed twice"},
        {R"({"players": [{"id": 0, "name": "A", "playing": 1}]})",
         "players[0].playing: expected true or false, found a number"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "trigger"}]})",
         "actions[0].type: unknown action type 'trigger' (expected button or axis)"},
        {R"({"actions": [{"id": 4.5, "name": "Go", "type": "button"}]})",
         "actions[0].id: expected a whole number, found a number out of range or with a fraction"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "button"},
                         {"id": 5, "name": "Go", "type": "axis"}]})",
         "actions[1].name: action 'Go' is listed twice"},
        {R"({"customControllers": [{"name": "T", "sourceId": 2, "axes": [{"id": 0, "name": "X"}],
                                    "buttons": [{"id": 0, "name": "B"}]}]})",
         "customControllers[0].buttons[0].id: element id 0 is used twice"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "button"}],
             "bindings": [{"element": "pad:Q", "action": "Go"}]})",
         "bindings[0].element: unknown pad element 'Q'"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "button"}],
             "bindings": [{"element": "key:Return", "action": "Stop"}]})",
         "bindings[0].action: no action \"Stop\" in this mapping"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "button"}],
             "bindings": [{"element": "custom:Touch/X", "action": 4}]})",
         "bindings[0].element: unknown custom controller 'Touch'"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "button"}],
             "bindings": [{"element": "joystick:A", "action": 4}]})",
         "bindings[0].element: unknown controller kind 'joystick' in 'joystick:A' (expected key, pad, mouse "
         "or "
         "custom)"},
        {R"({"actions": [{"id": 4, "name": "Go", "type": "axis"}],
             "bindings": [{"element": "key:A", "action": 4, "scale": "big"}]})",
         "bindings[0].scale: expected a number, found a string"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        InputMappingData data;
        // Stands for data loaded earlier: a failed parse must neither add to it nor empty it.
        data.actions.push_back({99, "Kept", InputActionType::Button});
        FieldErrors errors;
        EXPECT_FALSE(InputMappingData::Parse(c.json, data, errors));
        // Looks for the message as a part of the whole text, so a case does not depend on what
        // else is reported.
        EXPECT_NE(errors.ToString().find(c.error), std::string::npos) << errors.ToString();
        ASSERT_EQ(data.actions.size(), 1u) << "left as it was";
        EXPECT_EQ(data.actions[0].name, "Kept");
    }
}

TEST_F(InputMappingDataTest, LoadedDataDrivesThePackage)
{
    // The document has no players, binds one action by name and one by id, and uses a negative
    // scale to show that a value can be turned round as well as reduced.
    const char* json = R"({
        "actions": [{"id": 1, "name": "Fire", "type": "button"}, {"id": 2, "name": "Steer", "type": "axis"}],
        "customControllers": [{"name": "Wheel", "sourceId": 7, "axes": [{"id": 0, "name": "Turn"}]}],
        "bindings": [{"element": "key:Q", "action": "Fire"},
                     {"element": "pad:RightTrigger", "action": "Fire"},
                     {"element": "custom:Wheel/Turn", "action": 2, "scale": -0.5}]
    })";
    InputMappingData data;
    FieldErrors errors;
    ASSERT_TRUE(InputMappingData::Parse(json, data, errors)) << errors.ToString();
    ASSERT_EQ(data.players.size(), 2u) << "the default players";

    // Taken before the switch, so that it refers to a controller of the default mapping; the Ref
    // reads as none once that controller is destroyed.
    Ref<Controller> oldTouch(InputMapping::FindCustomControllerBySourceId(2));
    // Connected before the new data is set, to show that the switch keeps it and hands it to a
    // player again.
    Controller* pad = InputMapping::AddJoystick();
    InputMapping::SetMappingData(data);
    EXPECT_FALSE(oldTouch) << "the old custom controllers are gone";
    Player* player = InputMapping::GetPlayer(0);
    EXPECT_TRUE(player->HasController(pad)) << "pads stay connected and are given out again";

    Input::PressKey(KeyCode::Q);
    // A full turn of 1.0 times the scale of -0.5 should arrive as -0.5.
    InputMapping::FindCustomControllerBySourceId(7)->SetAxisValue(0, 1.0f);
    EngineTest::Step();
    EXPECT_TRUE(player->GetButtonDown(1));
    EXPECT_FLOAT_EQ(player->GetAxis(2), -0.5f);

    // The key has to be released first, or it would hold the action by itself and hide what the
    // trigger does.
    Input::ReleaseKey(KeyCode::Q);
    pad->SetAxisValue(static_cast<int>(PadElement::RightTrigger), 0.4f);
    EngineTest::Step();
    EXPECT_FALSE(player->GetButton(1)) << "an axis holds a button action only above one half";
    // The trigger is an axis bound to a button action: 0.4 is not enough to hold it, 0.6 is.
    pad->SetAxisValue(static_cast<int>(PadElement::RightTrigger), 0.6f);
    EngineTest::Step();
    EXPECT_TRUE(player->GetButton(1));
}
