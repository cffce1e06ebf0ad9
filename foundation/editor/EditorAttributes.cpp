/*
 * Implements the lookups and conversions behind the editor attributes: matching child names,
 * choosing an infobox message by value, and converting a number between its stored and shown
 * forms. The infobox constructors fill `messages` in argument order, and GetMessage searches it in
 * that order. ToDisplayValue and FromDisplayValue mirror each other case by case, and Tooltip uses
 * the latter to show what will be stored.
 */
#include "foundation/editor/EditorAttributes.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/TextUtils.h"

namespace holms
{
namespace
{
std::string_view MessageTypeName(EnumInfoboxAttribute::MessageType type)
{
    switch (type)
    {
        case EnumInfoboxAttribute::MessageType::None:
            return "None";
        case EnumInfoboxAttribute::MessageType::Info:
            return "Info";
        case EnumInfoboxAttribute::MessageType::Warning:
            return "Warning";
        case EnumInfoboxAttribute::MessageType::Error:
            return "Error";
    }
    // Reachable, because the list constructor casts plain numbers to MessageType without a range
    // check; such a type prints as empty text.
    return "";
}

std::string_view FloatFunctionName(FloatFunctionAttribute::FloatFunction func)
{
    switch (func)
    {
        case FloatFunctionAttribute::FloatFunction::NONE:
            return "NONE";
        case FloatFunctionAttribute::FloatFunction::SQUARE:
            return "SQUARE";
        case FloatFunctionAttribute::FloatFunction::SQUAREROOT:
            return "SQUAREROOT";
        case FloatFunctionAttribute::FloatFunction::INVERSE:
            return "INVERSE";
        case FloatFunctionAttribute::FloatFunction::PERCENT:
            return "PERCENT";
    }
    return "";
}
}  // namespace

bool DefaultChildNamedAttribute::MatchesName(std::string_view name) const
{
    switch (match)
    {
        case MatchType::EXACT:
            return engine::EqualsIgnoreCase(name, childName);
        case MatchType::STARTSWITH:
            // Both sides are lowered so that case is ignored, as in EXACT. An empty `childName`
            // matches every name here and in the two cases below, but under EXACT only an empty
            // name.
            return engine::ToLowerInvariant(name).starts_with(engine::ToLowerInvariant(childName));
        case MatchType::ENDSWITH:
            return engine::ToLowerInvariant(name).ends_with(engine::ToLowerInvariant(childName));
        case MatchType::CONTAINS:
        // An unlisted match type behaves as CONTAINS.
        default:
            return engine::ToLowerInvariant(name).find(engine::ToLowerInvariant(childName)) !=
                   std::string::npos;
    }
}

std::string EnumInfoboxAttribute::Info::ToString() const
{
    return engine::Format("[{0}]{1} : {2}", value, MessageTypeName(type), info);
}

EnumInfoboxAttribute::EnumInfoboxAttribute(int32_t value, std::string text, MessageType type)
{
    messages.push_back(Info{value, std::move(text), type});
}

EnumInfoboxAttribute::EnumInfoboxAttribute(int32_t value1, std::string text1, MessageType type1,
                                           int32_t value2, std::string text2, MessageType type2)
{
    messages.push_back(Info{value1, std::move(text1), type1});
    messages.push_back(Info{value2, std::move(text2), type2});
}

EnumInfoboxAttribute::EnumInfoboxAttribute(int32_t value1, std::string text1, MessageType type1,
                                           int32_t value2, std::string text2, MessageType type2,
                                           const std::vector<Item>& more)
    : EnumInfoboxAttribute(value1, std::move(text1), type1, value2, std::move(text2), type2)
{
    // `more` is read in threes: value, text, type. The bound `i + 2` drops an incomplete last
    // group: 7 items give messages at i = 0 and i = 3, and the seventh is ignored.
    for (size_t i = 0; i + 2 < more.size(); i += 3)
        messages.push_back(
            Info{more[i].number, more[i + 1].text, static_cast<MessageType>(more[i + 2].number)});
}

const EnumInfoboxAttribute::Info* EnumInfoboxAttribute::GetMessage(int32_t value) const
{
    // The first message wins when a value occurs twice. The result points into `messages`, so it
    // is valid only while that vector is unchanged; null means no message has the value.
    for (const Info& message : messages)
        if (message.value == value)
            return &message;
    return nullptr;
}

float FloatFunctionAttribute::ToDisplayValue(float stored) const
{
    switch (func)
    {
        case FloatFunction::SQUARE:
            // The stored number is the square of the shown one, so display takes the root: stored
            // 9 shows as 3, and a negative stored value gives NaN.
            return std::sqrt(stored);
        case FloatFunction::SQUAREROOT:
            return stored * stored;
        case FloatFunction::INVERSE:
            return 1.0f / stored;
        case FloatFunction::PERCENT:
            return stored * 100.0f;
        default:
            return stored;
    }
}

float FloatFunctionAttribute::FromDisplayValue(float shown) const
{
    // Each case must undo its counterpart in ToDisplayValue, so change them in pairs. The sign is
    // lost under SQUARE: shown -3 stores 9, which shows again as 3.
    switch (func)
    {
        case FloatFunction::SQUARE:
            return shown * shown;
        case FloatFunction::SQUAREROOT:
            return std::sqrt(shown);
        case FloatFunction::INVERSE:
            return 1.0f / shown;
        case FloatFunction::PERCENT:
            return shown / 100.0f;
        default:
            return shown;
    }
}

std::string FloatFunctionAttribute::Tooltip(float shown) const
{
    // `shown` is the displayed number, not the stored one: under PERCENT, 25 is reported with a
    // stored value of 0.25.
    return engine::Format("Applys {0} to '{1}' - stored value: {2}", FloatFunctionName(func), shown,
                          FromDisplayValue(shown));
}

}  // namespace holms
