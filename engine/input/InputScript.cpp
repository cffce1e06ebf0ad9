/*
 * Reads a JSON script of timed input events and answers two questions about it: whether it needs a
 * pad and when it ends. Parse checks the top-level members, then passes each event through
 * ReadEvent, which finds its one kind and hands it to the reader for that kind. Readers return
 * whether the event is usable and put the reasons in the shared error list, going on where they
 * can, so that one run shows several problems. An error anywhere rejects the whole script and
 * leaves the caller's untouched.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/core/RuntimePlatformNames.h"
#include "engine/input/internal/JsonMemberReader.h"
#include "engine/json/Json.h"

namespace engine
{
namespace
{
using internal::JsonMemberReader;

// An event is recognised by which of these members it has. A new kind also needs a branch in
// ReadEvent, whose last else takes whatever is left as screen, and a mention in its error text.
constexpr std::string_view kEventKinds[] = {"press", "release",    "axis",  "touch",
                                            "mouse", "keystrokes", "screen"};

bool ReadPosition(const Json& item, const std::string& path, JsonMemberReader& reader,
                  InputScriptEvent& event)
{
    // Both are read before the results are joined; joining the calls with && would skip y when x
    // fails and hide its error.
    const bool x = reader.Float(item, path, "x", event.position.x, true);
    const bool y = reader.Float(item, path, "y", event.position.y, true);
    return x && y;
}

// Shared by press and release: key names the member to read, and the caller has already set the
// kind.
bool ReadButton(const Json& item, const std::string& path, std::string_view key, JsonMemberReader& reader,
                InputScriptEvent& event)
{
    reader.CheckMembers(item, path, {"frame", key});
    std::string text;
    if (!reader.String(item, path, key, text, true))
        return false;
    const std::string where = JsonMemberReader::Member(path, key);
    std::string error;
    // The empty list stands for the custom controllers: a script has none to name.
    if (!ElementPath::Parse(text, {}, event.element, error))
    {
        reader.Error(where, error);
        return false;
    }
    if (event.element.elementType != ControllerElementType::Button)
    {
        reader.Error(where, fmt::format("'{}' is an axis: set it with \"axis\" and \"value\"", text));
        return false;
    }
    return true;
}

// The axis and the value are checked separately, so a wrong path does not hide a wrong value. Both
// ends of the range are allowed: -1 and 1 pass, 1.5 does not.
bool ReadAxis(const Json& item, const std::string& path, JsonMemberReader& reader, InputScriptEvent& event)
{
    reader.CheckMembers(item, path, {"frame", "axis", "value"});
    std::string text;
    bool good = reader.String(item, path, "axis", text, true);
    if (good)
    {
        const std::string where = JsonMemberReader::Member(path, "axis");
        std::string error;
        if (!ElementPath::Parse(text, {}, event.element, error))
        {
            reader.Error(where, error);
            good = false;
        }
        else if (event.element.controllerType != ControllerType::Joystick ||
                 event.element.elementType != ControllerElementType::Axis)
        {
            reader.Error(where, fmt::format("'{}' is not a pad axis (pad:LeftStickX, ...)", text));
            good = false;
        }
    }
    if (reader.Float(item, path, "value", event.value, true))
    {
        if (event.value < -1.0f || event.value > 1.0f)
        {
            reader.Error(JsonMemberReader::Member(path, "value"),
                         fmt::format("{} is outside -1..1", event.value));
            good = false;
        }
    }
    else
    {
        good = false;
    }
    event.kind = InputScriptEventKind::Axis;
    return good;
}

bool ReadTouch(const Json& item, const std::string& path, JsonMemberReader& reader, InputScriptEvent& event)
{
    std::string phase;
    if (!reader.String(item, path, "touch", phase, true))
        return false;
    // Only begin and move carry a position, so the member list for the other phases leaves out x
    // and y.
    const bool positioned = phase == "begin" || phase == "move";
    if (positioned)
        reader.CheckMembers(item, path, {"frame", "touch", "finger", "x", "y"});
    else
        reader.CheckMembers(item, path, {"frame", "touch", "finger"});
    if (phase == "begin")
        event.kind = InputScriptEventKind::TouchBegin;
    else if (phase == "move")
        event.kind = InputScriptEventKind::TouchMove;
    else if (phase == "end")
        event.kind = InputScriptEventKind::TouchEnd;
    else if (phase == "cancel")
        event.kind = InputScriptEventKind::TouchCancel;
    else
    {
        reader.Error(JsonMemberReader::Member(path, "touch"),
                     fmt::format("unknown touch phase '{}' (expected begin, move, end or cancel)", phase));
        return false;
    }
    bool good = reader.Int(item, path, "finger", event.finger, true);
    if (good && event.finger < 0)
    {
        reader.Error(JsonMemberReader::Member(path, "finger"), "a finger id is 0 or more");
        good = false;
    }
    // The position is read even when the finger was wrong, so both get their errors.
    if (positioned && !ReadPosition(item, path, reader, event))
        good = false;
    return good;
}

bool ReadMouse(const Json& item, const std::string& path, JsonMemberReader& reader, InputScriptEvent& event)
{
    reader.CheckMembers(item, path, {"frame", "mouse", "x", "y"});
    std::string what;
    if (!reader.String(item, path, "mouse", what, true))
        return false;
    if (what != "move" && what != "scroll")
    {
        reader.Error(JsonMemberReader::Member(path, "mouse"),
                     fmt::format("unknown mouse event '{}' (expected move or scroll; buttons are pressed "
                                 "with \"press\": \"mouse:LeftButton\")",
                                 what));
        return false;
    }
    // Move and scroll both store x and y in position, so whoever uses it has to look at the kind
    // first. A scroll with x 0 and y -1 leaves position at (0, -1).
    event.kind = what == "move" ? InputScriptEventKind::MouseMove : InputScriptEventKind::MouseScroll;
    return ReadPosition(item, path, reader, event);
}

bool ReadKeystrokes(const Json& item, const std::string& path, JsonMemberReader& reader,
                    InputScriptEvent& event)
{
    reader.CheckMembers(item, path, {"frame", "keystrokes", "heldUntil"});
    event.kind = InputScriptEventKind::Keystrokes;
    bool good = reader.String(item, path, "keystrokes", event.keystrokes, true);
    if (good && event.keystrokes.empty())
    {
        reader.Error(JsonMemberReader::Member(path, "keystrokes"), "no key typed");
        good = false;
    }
    // Relies on ReadEvent having read the frame already. The end has to be later than the start:
    // for a keystroke in frame 10, heldUntil 10 is refused and 11 accepted. Without the member the
    // field keeps its default.
    if (item.contains("heldUntil") && reader.Int(item, path, "heldUntil", event.heldUntil, true) &&
        event.heldUntil <= event.frame)
    {
        reader.Error(
            JsonMemberReader::Member(path, "heldUntil"),
            fmt::format("frame {} is not after the keystroke's frame {}", event.heldUntil, event.frame));
        good = false;
    }
    return good;
}

// Whole numbers from `array`, at least `least` each; false (with the error) when it is not `count` of them.
bool ReadWholeNumbers(const Json& array, const std::string& where, size_t count, int least,
                      JsonMemberReader& reader, int* out)
{
    if (!array.is_array() || array.size() != count)
    {
        reader.Error(where, fmt::format("expected an array of {} whole numbers", count));
        return false;
    }
    // Writes as it goes, so after a failure the output may hold some of the numbers; the callers
    // return without using them. It needs room for count values.
    for (size_t i = 0; i < count; ++i)
    {
        if (!JsonMemberReader::ToInt(array[i], out[i]))
        {
            reader.Error(where, fmt::format("expected an array of {} whole numbers", count));
            return false;
        }
        if (out[i] < least)
        {
            reader.Error(where, fmt::format("{} is below {}", out[i], least));
            return false;
        }
    }
    return true;
}

bool ReadScreen(const Json& item, const std::string& path, JsonMemberReader& reader, InputScriptEvent& event)
{
    reader.CheckMembers(item, path, {"frame", "screen", "safeArea"});
    event.kind = InputScriptEventKind::Screen;
    int size[2] = {};
    // ReadEvent comes here only for an event that has the screen member, so the lookup finds it.
    // Each side is at least 1.
    if (!ReadWholeNumbers(item["screen"], JsonMemberReader::Member(path, "screen"), 2, 1, reader, size))
        return false;
    event.screenWidth = size[0];
    event.screenHeight = size[1];
    event.safeArea = Rect(0.0f, 0.0f, static_cast<float>(size[0]), static_cast<float>(size[1]));
    if (!item.contains("safeArea"))
        return true;
    const std::string where = JsonMemberReader::Member(path, "safeArea");
    int area[4] = {};
    if (!ReadWholeNumbers(item["safeArea"], where, 4, 0, reader, area))
        return false;
    // The area is x, y, width, height. On a 1920 x 1080 screen, x 100 with width 1720 ends at 1820
    // and fits, while x 300 would end at 2020 and is refused. The sums are made in 64 bits because
    // two large values, each valid alone, could overflow an int and slip past the test.
    if (int64_t{area[0]} + area[2] > size[0] || int64_t{area[1]} + area[3] > size[1])
    {
        reader.Error(where, fmt::format("the area reaches past the {} x {} screen", size[0], size[1]));
        return false;
    }
    event.safeArea = Rect(static_cast<float>(area[0]), static_cast<float>(area[1]),
                          static_cast<float>(area[2]), static_cast<float>(area[3]));
    return true;
}

bool ReadEvent(const Json& item, const std::string& path, JsonMemberReader& reader, InputScriptEvent& event)
{
    if (!item.is_object())
    {
        reader.Error(path, fmt::format("expected an object, found {}", JsonKindName(item)));
        return false;
    }
    // Read before the kind's own members because ReadKeystrokes compares against it. A bad frame
    // does not stop here, so the rest of the event is still checked; the return at the end refuses
    // it.
    const bool hasFrame = reader.Int(item, path, "frame", event.frame, true);
    if (hasFrame && event.frame < 0)
        reader.Error(JsonMemberReader::Member(path, "frame"), "frames count from 0");

    std::vector<std::string_view> kinds;
    for (std::string_view kind : kEventKinds)
    {
        if (item.contains(std::string(kind)))
            kinds.push_back(kind);
    }
    // An event holds a single kind, so one with both press and axis is refused with the two named.
    // Two actions in one frame are written as two events with the same frame.
    if (kinds.size() != 1)
    {
        reader.Error(path, kinds.empty() ? "the event does nothing (expected one of press, release, axis, "
                                           "touch, mouse, keystrokes, screen)"
                                         : fmt::format("the event does more than one thing ({})",
                                                       fmt::join(kinds, ", ")));
        return false;
    }
    const std::string_view kind = kinds.front();
    bool good = false;
    if (kind == "press" || kind == "release")
    {
        event.kind = kind == "press" ? InputScriptEventKind::Press : InputScriptEventKind::Release;
        good = ReadButton(item, path, kind, reader, event);
    }
    else if (kind == "axis")
        good = ReadAxis(item, path, reader, event);
    else if (kind == "touch")
        good = ReadTouch(item, path, reader, event);
    else if (kind == "keystrokes")
        good = ReadKeystrokes(item, path, reader, event);
    else if (kind == "mouse")
        good = ReadMouse(item, path, reader, event);
    else
        good = ReadScreen(item, path, reader, event);
    // Keeps an event with a missing or negative frame out of the order check in Parse.
    return good && hasFrame && event.frame >= 0;
}
}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, FieldErrors& errors)
{
    Json root;
    if (!JsonMemberReader::ParseObject(text, root, errors))
        return false;
    const size_t before = errors.Count();
    JsonMemberReader reader(errors);
    reader.CheckMembers(root, "", {"pad", "platform", "events"});
    InputScript script;
    // The pad is optional, but a name that is given must not be empty.
    if (reader.String(root, "", "pad", script.padName, false) && script.padName.empty())
        reader.Error("pad", "a pad needs a name");
    std::string platform;
    if (reader.String(root, "", "platform", platform, false))
    {
        script.platform = EnumFromName<RuntimePlatform>(platform);
        if (!script.platform)
            reader.Error("platform",
                         fmt::format("unknown platform '{}' (IPhonePlayer, Android, ...)", platform));
    }
    if (const Json* events = reader.Array(root, "", "events", true))
    {
        int lastFrame = 0;
        for (size_t i = 0; i < events->size(); ++i)
        {
            const std::string path = JsonMemberReader::Index("events", i);
            InputScriptEvent event;
            if (!ReadEvent((*events)[i], path, reader, event))
                continue;
            // Events in the same frame are fine; only going back is an error.
            if (event.frame < lastFrame)
                reader.Error(JsonMemberReader::Member(path, "frame"),
                             fmt::format("frame {} comes after frame {}: list events in frame order",
                                         event.frame, lastFrame));
            // Keeps the highest frame so far rather than the latest. With frames 5, 20, 7, 8 both
            // 7 and 8 are reported against 20; taking the latest would let 8 pass. Refused events
            // do not count.
            lastFrame = std::max(lastFrame, event.frame);
            script.events.push_back(event);
        }
    }
    // Errors that were in the list before the call do not fail this script.
    if (errors.Count() != before)
        return false;
    out = std::move(script);
    return true;
}

bool InputScript::Load(const std::filesystem::path& path, InputScript& out, FieldErrors& errors)
{
    // Held to the content files' size cap: a device or a huge file would otherwise be read whole.
    std::string text;
    std::string error;
    if (!internal::ReadFileText(path, text, error))
    {
        errors.Add("", fmt::format("cannot read the input script {}: {}", path.string(), error));
        return false;
    }
    return Parse(text, out, errors);
}

bool InputScript::UsesPad() const
{
    return std::any_of(events.begin(), events.end(),
                       [](const InputScriptEvent& e)
                       {
                           // The kind is tested first because the element is filled in only for
                           // these three; in a touch or screen event it holds just its default.
                           const bool elementEvent = e.kind == InputScriptEventKind::Press ||
                                                     e.kind == InputScriptEventKind::Release ||
                                                     e.kind == InputScriptEventKind::Axis;
                           return elementEvent && e.element.controllerType == ControllerType::Joystick;
                       });
}

// Counts the end of held keystrokes too: a keystroke in frame 10 held until 40 gives 40. A script
// without events gives -1, just below the first valid frame, 0.
int InputScript::GetLastFrame() const
{
    int last = -1;
    for (const InputScriptEvent& event : events)
        last = std::max({last, event.frame, event.heldUntil});
    return last;
}

}  // namespace engine
