/*
 * Reads the mapping's JSON into players, actions, custom controllers and bindings, and looks
 * entries up afterwards. Each section has its own reader, and they all add to one draft and one
 * error list, so a single pass can report problems from several sections. Bindings are read last
 * because they resolve element paths against the custom controllers and action references against
 * the actions. The draft replaces the caller's data only when no error was added. The built-in
 * mapping goes through the same path, once.
 */
#include "engine/input/InputMappingData.h"

#include <set>

#include <fmt/format.h>

#include "engine/input/ElementPath.h"
#include "engine/input/internal/DefaultMapping.h"
#include "engine/input/internal/JsonMemberReader.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
using internal::JsonMemberReader;

// With these two, pads go to Player0: System takes none, though it keeps the keyboard and the
// mouse.
std::vector<PlayerDef> DefaultPlayers()
{
    PlayerDef player0;
    player0.id = 0;
    player0.name = "Player0";
    PlayerDef system;
    system.id = 9999999;
    system.name = "System";
    system.joysticks = false;
    system.customControllers = false;
    return {player0, system};
}

void ReadPlayers(const Json& root, JsonMemberReader& reader, InputMappingData& data)
{
    const Json* players = reader.Array(root, "", "players", false);
    if (!players)
    {
        // An absent member gets the default players; one that is present but not an array gets
        // none, so a mistake is not covered up by the defaults.
        if (!root.contains("players"))
            data.players = DefaultPlayers();
        return;
    }
    // An empty list is an error rather than a request for the defaults, which come only from
    // leaving the member out.
    if (players->empty())
        reader.Error("players", "at least one player is needed");
    std::set<int> ids;
    for (size_t i = 0; i < players->size(); ++i)
    {
        const Json& item = (*players)[i];
        const std::string path = JsonMemberReader::Index("players", i);
        if (!item.is_object())
        {
            // Skipping only this entry lets the rest of the list be checked in the same pass.
            reader.Error(path, fmt::format("expected an object, found {}", JsonKindName(item)));
            continue;
        }
        reader.CheckMembers(item, path,
                            {"id", "name", "playing", "keyboard", "mouse", "customControllers", "joysticks"});
        PlayerDef player;
        // The id counts as seen only when it was read. Entries without a readable id would
        // otherwise all share the default 0 and be reported as duplicates too.
        if (reader.Int(item, path, "id", player.id, true) && !ids.insert(player.id).second)
            reader.Error(JsonMemberReader::Member(path, "id"),
                         fmt::format("player {} is listed twice", player.id));
        reader.String(item, path, "name", player.name, true);
        reader.Bool(item, path, "playing", player.playing, false);
        reader.Bool(item, path, "keyboard", player.keyboard, false);
        reader.Bool(item, path, "mouse", player.mouse, false);
        reader.Bool(item, path, "customControllers", player.customControllers, false);
        reader.Bool(item, path, "joysticks", player.joysticks, false);
        data.players.push_back(std::move(player));
    }
}

// Both ids and names have to be unique, because a binding may refer to an action by either and the
// lookups return the first match.
void ReadActions(const Json& root, JsonMemberReader& reader, InputMappingData& data)
{
    const Json* actions = reader.Array(root, "", "actions", false);
    if (!actions)
        return;
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < actions->size(); ++i)
    {
        const Json& item = (*actions)[i];
        const std::string path = JsonMemberReader::Index("actions", i);
        if (!item.is_object())
        {
            reader.Error(path, fmt::format("expected an object, found {}", JsonKindName(item)));
            continue;
        }
        reader.CheckMembers(item, path, {"id", "name", "type"});
        InputActionDef action;
        if (reader.Int(item, path, "id", action.id, true) && !ids.insert(action.id).second)
            reader.Error(JsonMemberReader::Member(path, "id"),
                         fmt::format("action {} is listed twice", action.id));
        if (reader.String(item, path, "name", action.name, true) && !names.insert(action.name).second)
            reader.Error(JsonMemberReader::Member(path, "name"),
                         fmt::format("action '{}' is listed twice", action.name));
        std::string type;
        if (reader.String(item, path, "type", type, true))
        {
            if (type == "button")
                action.type = InputActionType::Button;
            else if (type == "axis")
                action.type = InputActionType::Axis;
            else
                reader.Error(JsonMemberReader::Member(path, "type"),
                             fmt::format("unknown action type '{}' (expected button or axis)", type));
        }
        // Added even after an error in it, so that bindings to this action do not give a second,
        // misleading error. Parse throws the draft away in that case.
        data.actions.push_back(std::move(action));
    }
}

// Reads one list, axes or buttons, of one controller. The id and name sets belong to the caller
// and span both lists: with an axis of id 0, a button of id 0 is refused, since a binding stores
// an element id without its type.
void ReadElements(const Json& item, const std::string& path, const char* key, ControllerElementType type,
                  JsonMemberReader& reader, CustomControllerDef& controller, std::set<int>& ids,
                  std::set<std::string>& names)
{
    const Json* elements = reader.Array(item, path, key, false);
    if (!elements)
        return;
    const std::string listPath = JsonMemberReader::Member(path, key);
    for (size_t i = 0; i < elements->size(); ++i)
    {
        const Json& entry = (*elements)[i];
        const std::string entryPath = JsonMemberReader::Index(listPath, i);
        if (!entry.is_object())
        {
            reader.Error(entryPath, fmt::format("expected an object, found {}", JsonKindName(entry)));
            continue;
        }
        reader.CheckMembers(entry, entryPath, {"id", "name"});
        ControllerElementDef element;
        element.type = type;
        if (reader.Int(entry, entryPath, "id", element.id, true) && !ids.insert(element.id).second)
            reader.Error(JsonMemberReader::Member(entryPath, "id"),
                         fmt::format("element id {} is used twice", element.id));
        if (reader.String(entry, entryPath, "name", element.name, true) && !names.insert(element.name).second)
            reader.Error(JsonMemberReader::Member(entryPath, "name"),
                         fmt::format("element name '{}' is used twice", element.name));
        controller.elements.push_back(std::move(element));
    }
}

// Names have to be unique because element paths find a controller by name, as in
// custom:CustomTouchControls/LeftAxisX, and source ids because bindings store those instead of the
// name.
void ReadCustomControllers(const Json& root, JsonMemberReader& reader, InputMappingData& data)
{
    const Json* controllers = reader.Array(root, "", "customControllers", false);
    if (!controllers)
        return;
    std::set<int> sourceIds;
    std::set<std::string> controllerNames;
    for (size_t i = 0; i < controllers->size(); ++i)
    {
        const Json& item = (*controllers)[i];
        const std::string path = JsonMemberReader::Index("customControllers", i);
        if (!item.is_object())
        {
            reader.Error(path, fmt::format("expected an object, found {}", JsonKindName(item)));
            continue;
        }
        reader.CheckMembers(item, path, {"name", "sourceId", "axes", "buttons"});
        CustomControllerDef controller;
        if (reader.String(item, path, "name", controller.name, true) &&
            !controllerNames.insert(controller.name).second)
            reader.Error(JsonMemberReader::Member(path, "name"),
                         fmt::format("custom controller '{}' is listed twice", controller.name));
        if (reader.Int(item, path, "sourceId", controller.sourceId, true) &&
            !sourceIds.insert(controller.sourceId).second)
            reader.Error(JsonMemberReader::Member(path, "sourceId"),
                         fmt::format("source id {} is used twice", controller.sourceId));
        // New for each controller, so two controllers may use the same element ids.
        std::set<int> ids;
        std::set<std::string> names;
        ReadElements(item, path, "axes", ControllerElementType::Axis, reader, controller, ids, names);
        ReadElements(item, path, "buttons", ControllerElementType::Button, reader, controller, ids, names);
        data.customControllers.push_back(std::move(controller));
    }
}

// Turns the names in a binding into ids; the texts are not kept. With an action UISubmit of id 4,
// both "UISubmit" and 4 end up as actionId 4.
void ReadBindings(const Json& root, JsonMemberReader& reader, InputMappingData& data)
{
    const Json* bindings = reader.Array(root, "", "bindings", false);
    if (!bindings)
        return;
    for (size_t i = 0; i < bindings->size(); ++i)
    {
        const Json& item = (*bindings)[i];
        const std::string path = JsonMemberReader::Index("bindings", i);
        if (!item.is_object())
        {
            reader.Error(path, fmt::format("expected an object, found {}", JsonKindName(item)));
            continue;
        }
        reader.CheckMembers(item, path, {"element", "action", "scale"});
        InputBinding binding;
        // An entry with a bad element and a bad action gets both errors; the flag only decides at
        // the end whether the binding is added.
        bool good = true;
        std::string elementText;
        if (reader.String(item, path, "element", elementText, true))
        {
            ElementPath element;
            std::string error;
            // Custom paths resolve only against the controllers of this same mapping, which are
            // complete by now.
            if (ElementPath::Parse(elementText, data.customControllers, element, error))
            {
                binding.controllerType = element.controllerType;
                binding.sourceId = element.sourceId;
                binding.elementId = element.elementId;
            }
            else
            {
                reader.Error(JsonMemberReader::Member(path, "element"), error);
                good = false;
            }
        }
        const auto action = item.find("action");
        if (action == item.end())
        {
            reader.Error(JsonMemberReader::Member(path, "action"), "missing");
            good = false;
        }
        else
        {
            const InputActionDef* def = nullptr;
            int id = 0;
            // A string is a name even when it looks like a number: "7" searches for an action
            // called 7, while a plain 7 searches for the id. A value that is neither leaves def
            // null and ends in the error below, which prints it.
            if (action->is_string())
                def = data.FindAction(action->get<std::string>());
            else if (JsonMemberReader::ToInt(*action, id))
                def = data.FindAction(id);
            if (def)
                binding.actionId = def->id;
            else
            {
                reader.Error(JsonMemberReader::Member(path, "action"),
                             fmt::format("no action {} in this mapping", DumpJson(*action)));
                good = false;
            }
        }
        reader.Float(item, path, "scale", binding.scale, false);
        if (good)
            data.bindings.push_back(binding);
    }
}
}  // namespace

// Built on the first call and kept for the whole run. If the built-in text does not parse, the
// failure is logged and the mapping stays empty, without even the default players, because Parse
// leaves its output alone.
const InputMappingData& InputMappingData::Default()
{
    static const InputMappingData data = []
    {
        InputMappingData parsed;
        FieldErrors errors;
        if (!Parse(internal::DefaultMappingJson(), parsed, errors))
            LogError(fmt::format("The default input mapping does not read:\n{}", errors.ToString()));
        return parsed;
    }();
    return data;
}

bool InputMappingData::Parse(std::string_view jsonText, InputMappingData& out, FieldErrors& errors)
{
    Json root;
    if (!JsonMemberReader::ParseObject(jsonText, root, errors))
        return false;
    // Only errors added from here on count. A caller that passes a list with two earlier errors
    // still succeeds as long as the count stays at two.
    const size_t before = errors.Count();
    JsonMemberReader reader(errors);
    reader.CheckMembers(root, "", {"players", "actions", "customControllers", "bindings"});
    InputMappingData data;
    ReadPlayers(root, reader, data);
    ReadActions(root, reader, data);
    ReadCustomControllers(root, reader, data);
    ReadBindings(root, reader, data);
    if (errors.Count() != before)
        return false;
    out = std::move(data);
    return true;
}

// Searches in list order. The pointer is into this object's own list and goes bad when the list
// changes or the mapping is replaced or destroyed.
const InputActionDef* InputMappingData::FindAction(int id) const
{
    for (const InputActionDef& action : actions)
    {
        if (action.id == id)
            return &action;
    }
    return nullptr;
}

// Case matters: "uisubmit" does not find UISubmit.
const InputActionDef* InputMappingData::FindAction(std::string_view name) const
{
    for (const InputActionDef& action : actions)
    {
        if (action.name == name)
            return &action;
    }
    return nullptr;
}

// Null for an unknown name. As with actions, the pointer lasts only as long as the list is
// untouched.
const CustomControllerDef* InputMappingData::FindCustomController(std::string_view name) const
{
    for (const CustomControllerDef& controller : customControllers)
    {
        if (controller.name == name)
            return &controller;
    }
    return nullptr;
}

// Source ids are unique in a parsed mapping; in data put together in code the first match wins.
const CustomControllerDef* InputMappingData::FindCustomControllerBySourceId(int sourceId) const
{
    for (const CustomControllerDef& controller : customControllers)
    {
        if (controller.sourceId == sourceId)
            return &controller;
    }
    return nullptr;
}

}  // namespace engine
