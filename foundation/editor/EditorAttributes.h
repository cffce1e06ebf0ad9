/*
 * Plain data records that keep the arguments an attribute was declared with, so that editor code
 * can read them back later. They share PropertyAttribute as base, and their constructors mostly
 * just move arguments into public fields; overloads differ in which fields they fill, and the rest
 * keep the initialiser written at the field. The few inline methods derive answers from those
 * fields: whether a flag bit is set, whether labels have a width, whether an index lies outside a
 * range. Some records borrow enums from others, so AutoFromSceneAttribute and EnumInfoboxAttribute
 * must stay ahead of their users. Beyond the constant kNoType nothing is shared, and no call order
 * is needed.
 */
#pragma once

// The data of the attributes the game's fields carry for the level editor: popups, compact rows,
// disabled or hidden fields, defaults found in the scene, random values, display transforms of floats.
// C++ has no attributes, so each is a plain record with the constructors the editor's declarations
// use; the game never reads them. Grouped in one header because each is a handful of fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "foundation/editor/CustomEditorUtils.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// A run-time type reference; `typeid(void)` stands for none.
using TypeRef = std::type_index;
// A type_index has no default constructor, so TypeRef fields need a starting value, and this is
// it. Compare against it to learn whether a type was given. Being inline, it is one object for the
// whole program although it sits in a header.
inline const TypeRef kNoType{typeid(void)};

// The virtual destructor makes the family polymorphic: a record may be deleted through a base
// pointer, and dynamic_cast can find out which attribute it is. It also stops the derived records
// from being aggregates, which is why they spell out constructors instead of relying on brace
// initialisation of fields.
struct PropertyAttribute
{
    virtual ~PropertyAttribute() = default;
};

// Bare markers.
struct AngleAxisAttribute : PropertyAttribute
{
};
struct CircularLerpingAttribute : PropertyAttribute
{
};
struct ConstInEditorAttribute : PropertyAttribute
{
};
struct DefaultBestChildAttribute : PropertyAttribute
{
};
struct HideInBaseInspectorAttribute : PropertyAttribute
{
};
struct LevelIndexSelectorAttribute : PropertyAttribute
{
};
struct MovementSpeedIndexAttribute : PropertyAttribute
{
};
struct EngineGUIDAttribute : PropertyAttribute
{
};

struct AnimatorLayerAttribute : PropertyAttribute
{
    // A single string is the layer, not the animator: ("Base") fills defaultLayerName and leaves
    // animatorName at its default. Compare the two-string form, where the animator comes first.
    explicit AnimatorLayerAttribute(std::string defaultLayerName = "")
        : defaultLayerName(std::move(defaultLayerName))
    {
    }
    AnimatorLayerAttribute(std::string animatorName, std::string defaultLayerName)
        : animatorName(std::move(animatorName)), defaultLayerName(std::move(defaultLayerName))
    {
    }
    std::string animatorName;
    std::string defaultLayerName;
};

// The position of the enum decides what a string means. ("Door", type) fills animatorName, (type,
// "Open") fills defaultParamaterName, and the three-argument form fills both. Swapping two
// arguments therefore still compiles but stores the string in the other field.
struct AnimatorParamaterAttribute : PropertyAttribute
{
    AnimatorParamaterAttribute(std::string animatorName, engine::AnimatorParameterType type)
        : animatorName(std::move(animatorName)), paramaterType(type)
    {
    }
    explicit AnimatorParamaterAttribute(engine::AnimatorParameterType type, std::string defaultName = "")
        : defaultParamaterName(std::move(defaultName)), paramaterType(type)
    {
    }
    AnimatorParamaterAttribute(std::string animatorName, engine::AnimatorParameterType type,
                               std::string defaultName)
        : animatorName(std::move(animatorName)),
          defaultParamaterName(std::move(defaultName)),
          paramaterType(type)
    {
    }
    std::string animatorName;
    std::string defaultParamaterName;
    engine::AnimatorParameterType paramaterType = engine::AnimatorParameterType::Float;
};

struct AnimatorStateAttribute : PropertyAttribute
{
    // Follows the same rule as AnimatorLayerAttribute: one string is the default state, while two
    // strings are the animator and then the state, so ("Hero", "Idle") gives animatorName "Hero"
    // and defaultStateName "Idle".
    explicit AnimatorStateAttribute(std::string defaultStateName = "")
        : defaultStateName(std::move(defaultStateName))
    {
    }
    AnimatorStateAttribute(std::string animatorName, std::string defaultStateName)
        : animatorName(std::move(animatorName)), defaultStateName(std::move(defaultStateName))
    {
    }
    std::string animatorName;
    std::string defaultStateName;
};

struct ArrayItemPopupAttribute : PropertyAttribute
{
    // The name is kept as text and not checked here, so renaming the array it refers to gives no
    // compile error.
    explicit ArrayItemPopupAttribute(std::string arrayName) : arrayName(std::move(arrayName)) {}
    std::string arrayName;
};

struct AutoFromSceneAttribute : PropertyAttribute
{
    // FindInSceneAttribute uses this enum too, under the alias Favour, so a change to the values
    // affects both attributes.
    enum class Method : int32_t
    {
        OWNER = 0,
        CHILD = 1,
        PARENT = 2,
        ANY = 3,
    };
    // With no argument the choice is ANY, whereas FindInSceneAttribute starts from OWNER.
    explicit AutoFromSceneAttribute(Method favour = Method::ANY) : favour(favour) {}
    Method favour = Method::ANY;
};

struct BitMaskAttribute : PropertyAttribute
{
    explicit BitMaskAttribute(TypeRef propType = kNoType) : propType(propType) {}
    TypeRef propType = kNoType;
};

struct CheckedFloatAttribute : PropertyAttribute
{
    explicit CheckedFloatAttribute(bool allowZero = true) : allowZero(allowZero) {}
    bool allowZero = true;
};

// The constructors take the label first and the names last, with the optional width, flags and
// label flags between them in that order. When only one optional argument is given, its type picks
// the overload: a float is the width, PropertyFlags the flags, LabelTypes the label flags.
// Whatever is not given keeps its field initialiser: width -1, flags NONE, label flags All.
struct CompactInEditorAttribute : PropertyAttribute
{
    CompactInEditorAttribute(std::string label, std::vector<std::string> names)
        : label(std::move(label)), variableNames(std::move(names))
    {
    }
    CompactInEditorAttribute(std::string label, float labelWidth, std::vector<std::string> names)
        : label(std::move(label)), variableNames(std::move(names)), labelWidth(labelWidth)
    {
    }
    CompactInEditorAttribute(std::string label, PropertyFlags flags, std::vector<std::string> names)
        : label(std::move(label)), variableNames(std::move(names)), flags(flags)
    {
    }
    /// The one form that gives the labels a width of 120.
    CompactInEditorAttribute(std::string label, LabelTypes labelFlags, std::vector<std::string> names)
        : label(std::move(label)), variableNames(std::move(names)), labelWidth(120.0f), labelFlags(labelFlags)
    {
    }
    // Naming a width here matters for visibility: flags without a width leave it at -1, and
    // showLabels() then answers false.
    CompactInEditorAttribute(std::string label, float labelWidth, PropertyFlags flags,
                             std::vector<std::string> names)
        : label(std::move(label)), variableNames(std::move(names)), labelWidth(labelWidth), flags(flags)
    {
    }
    // The explicit width replaces the 120 that the form without a width would set, so (label,
    // 60.0f, labelFlags, names) stores 60.
    CompactInEditorAttribute(std::string label, float labelWidth, LabelTypes labelFlags,
                             std::vector<std::string> names)
        : label(std::move(label)),
          variableNames(std::move(names)),
          labelWidth(labelWidth),
          labelFlags(labelFlags)
    {
    }
    CompactInEditorAttribute(std::string label, float labelWidth, PropertyFlags flags, LabelTypes labelFlags,
                             std::vector<std::string> names)
        : label(std::move(label)),
          variableNames(std::move(names)),
          labelWidth(labelWidth),
          flags(flags),
          labelFlags(labelFlags)
    {
    }

    // Width doubles as the on/off switch. The initial -1 and an explicit 0 both answer false; 120
    // answers true. labelFlags plays no part in this answer, so All together with width -1 still
    // gives false.
    bool showLabels() const { return labelWidth > 0.0f; }
    bool disabled() const { return CustomEditorUtils::IsSet(flags, PropertyFlags::DISABLED); }

    std::string label;
    std::vector<std::string> variableNames;
    // Negative means that no width was given; there is no separate flag for it.
    float labelWidth = -1.0f;
    PropertyFlags flags = PropertyFlags::NONE;
    LabelTypes labelFlags = LabelTypes::All;
};

// Adds no data, so the type itself is what sets it apart from its base. Constructors are not
// inherited without a using-declaration, so just the two forms below exist, and a new instance has
// flags NONE and label flags All.
struct CompactInEditorCheckedAttribute : CompactInEditorAttribute
{
    CompactInEditorCheckedAttribute(std::string label, std::vector<std::string> names)
        : CompactInEditorAttribute(std::move(label), std::move(names))
    {
    }
    CompactInEditorCheckedAttribute(std::string label, float labelWidth, std::vector<std::string> names)
        : CompactInEditorAttribute(std::move(label), labelWidth, std::move(names))
    {
    }
};

struct CompactStructAttribute : PropertyAttribute
{
    // Used when no width is given, which leaves maxLabelWidth at -1 and so showLabels() false,
    // whatever labelFlags says.
    explicit CompactStructAttribute(LabelTypes labelFlags = LabelTypes::All) : labelFlags(labelFlags) {}
    explicit CompactStructAttribute(float maxLabelWidth, LabelTypes labelFlags = LabelTypes::All)
        : maxLabelWidth(maxLabelWidth), labelFlags(labelFlags)
    {
    }
    // Same switch as in CompactInEditorAttribute: (80.0f) gives true, while no argument or 0 gives
    // false.
    bool showLabels() const { return maxLabelWidth > 0.0f; }
    float maxLabelWidth = -1.0f;
    LabelTypes labelFlags = LabelTypes::All;
};

struct DefaultAssetPathAttribute : PropertyAttribute
{
    enum class Flags : int32_t
    {
        NONE = 0,
        DISABLED = 1,
    };
    explicit DefaultAssetPathAttribute(std::string path, Flags flags = Flags::NONE)
        : flags(flags), path(std::move(path))
    {
    }
    // A scoped enum has no bitwise operators, hence the cast. Testing bit 0 rather than comparing
    // with DISABLED keeps the answer right if more flag bits are added to the enum later.
    bool IsDisabled() const { return (static_cast<int32_t>(flags) & 1) != 0; }
    Flags flags = Flags::NONE;
    std::string path;
};

struct DefaultChildNamedAttribute : PropertyAttribute
{
    enum class MatchType : int32_t
    {
        CONTAINS = 0,
        EXACT = 1,
        STARTSWITH = 2,
        ENDSWITH = 3,
    };
    // Leaves behaviourType at kNoType, meaning no component type was asked for; the overload that
    // starts with a type sets it.
    explicit DefaultChildNamedAttribute(std::string name, MatchType match = MatchType::CONTAINS)
        : childName(std::move(name)), match(match)
    {
    }
    DefaultChildNamedAttribute(TypeRef type, std::string name, MatchType match = MatchType::CONTAINS)
        : childName(std::move(name)), behaviourType(type), match(match)
    {
    }
    // Takes a view, so the caller's text has to stay alive just for the duration of the call.
    bool MatchesName(std::string_view name) const;

    std::string childName;
    TypeRef behaviourType = kNoType;
    MatchType match = MatchType::CONTAINS;
};

struct DefaultParentAttribute : PropertyAttribute
{
    explicit DefaultParentAttribute(PropertyFlags flags = PropertyFlags::NONE) : flags(flags) {}
    PropertyFlags flags = PropertyFlags::NONE;
};

struct DefaultSelfAttribute : PropertyAttribute
{
    explicit DefaultSelfAttribute(PropertyFlags flags = PropertyFlags::NONE) : flags(flags) {}
    PropertyFlags flags = PropertyFlags::NONE;
};

struct DefaultWithTagAttribute : PropertyAttribute
{
    explicit DefaultWithTagAttribute(std::string tag) : tag(std::move(tag)) {}
    DefaultWithTagAttribute(std::string tag, std::string nameContains)
        : tag(std::move(tag)), nameContains(std::move(nameContains))
    {
    }
    std::string tag;
    // Has a value only when the two-string constructor ran. Check has_value() before reading it,
    // since a tag alone leaves it unset.
    std::optional<std::string> nameContains;
};

// Two independent bits: 1 is INVERSE, 2 is HIDE, and 3 is both (1 | 2). Hide() and Inverse() in
// the two attributes below test these bits by number, so the values must not be renumbered without
// changing those methods.
enum class DisabledFlags : int32_t
{
    NONE = 0,
    INVERSE = 1,
    HIDE = 2,
    INVERSE_AND_HIDE = 3,
};

struct DisabledEnumPropertyAttribute : PropertyAttribute
{
    DisabledEnumPropertyAttribute(std::string enumName, int32_t enumValue,
                                  DisabledFlags flags = DisabledFlags::NONE)
        : enumName(std::move(enumName)), enumValue(enumValue), disabledFlags(flags)
    {
    }
    // Tests bit 1: INVERSE_AND_HIDE gives 3 & 2 = 2, so true; INVERSE gives 1 & 2 = 0, so false.
    bool Hide() const { return (static_cast<int32_t>(disabledFlags) & 2) != 0; }
    // Tests bit 0, so it answers true for both INVERSE (1) and INVERSE_AND_HIDE (3).
    bool Inverse() const { return (static_cast<int32_t>(disabledFlags) & 1) != 0; }
    std::string enumName;
    int32_t enumValue = 0;
    DisabledFlags disabledFlags = DisabledFlags::NONE;
};

struct DisabledPropertyAttribute : PropertyAttribute
{
    /// `falseOrNoneDisables` true gives NONE, false gives INVERSE.
    DisabledPropertyAttribute(std::string baseToggle, bool falseOrNoneDisables)
        : baseToggle(std::move(baseToggle)),
          disabledFlags(falseOrNoneDisables ? DisabledFlags::NONE : DisabledFlags::INVERSE)
    {
    }
    // Chosen when the second argument is left out, which gives NONE, the same as passing true to
    // the bool form. The bool form cannot express HIDE; use this one for that. A scoped enum does
    // not convert to bool, so the two overloads do not compete.
    explicit DisabledPropertyAttribute(std::string baseToggle, DisabledFlags flags = DisabledFlags::NONE)
        : baseToggle(std::move(baseToggle)), disabledFlags(flags)
    {
    }
    bool Hide() const { return (static_cast<int32_t>(disabledFlags) & 2) != 0; }
    bool Inverse() const { return (static_cast<int32_t>(disabledFlags) & 1) != 0; }
    std::string baseToggle;
    DisabledFlags disabledFlags = DisabledFlags::NONE;
};

// Two bools after the type mean fixedSize and makeCompact; two integers mean the index range.
// (type, true, true) and (type, 2, 5) thus reach different constructors by exact match, while
// mixing a bool with an integer in those places would be ambiguous.
struct EnumBackedArrayAttribute : PropertyAttribute
{
    explicit EnumBackedArrayAttribute(TypeRef enumType, bool fixedSize = false)
        : enumType(enumType), fixedSize(fixedSize)
    {
    }
    EnumBackedArrayAttribute(TypeRef enumType, bool fixedSize, bool makeCompact)
        : enumType(enumType), fixedSize(fixedSize), makeCompact(makeCompact)
    {
    }
    // fixedSize stays false in this form, as it has no parameter for it.
    EnumBackedArrayAttribute(TypeRef enumType, int32_t minIndex, int32_t maxIndex, bool makeCompact = false)
        : enumType(enumType), makeCompact(makeCompact), minIndex(minIndex), maxIndex(maxIndex)
    {
    }
    bool ShouldSkipPropertyIndex(int32_t index) const
    {
        // Both bounds are inclusive, and a bound counts only when it is above zero, so the initial
        // -1 and also 0 leave that end open. With (2, 5), index 1 is skipped, 2 to 5 are kept and
        // 6 is skipped. With (2, -1), everything from 2 upwards is kept.
        return (minIndex > 0 && index < minIndex) || (maxIndex > 0 && index > maxIndex);
    }
    TypeRef enumType = kNoType;
    bool fixedSize = false;
    bool makeCompact = false;
    int32_t minIndex = -1;
    int32_t maxIndex = -1;
};

struct EnumInfoboxAttribute : PropertyAttribute
{
    enum class MessageType : int32_t
    {
        None = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };
    struct Info
    {
        int32_t value = 0;
        std::string info;
        MessageType type = MessageType::Info;
        /// "[{value}]{kind} : {text}".
        std::string ToString() const;
    };
    /// One item of the further-messages list: a value, a text or a kind.
    struct Item
    {
        int32_t number = 0;
        std::string text;
    };

    EnumInfoboxAttribute(int32_t value, std::string text, MessageType type = MessageType::Info);
    EnumInfoboxAttribute(int32_t value1, std::string text1, MessageType type1, int32_t value2,
                         std::string text2, MessageType type2);
    /// Further messages come in triples (value, text, kind); an incomplete last triple is ignored.
    EnumInfoboxAttribute(int32_t value1, std::string text1, MessageType type1, int32_t value2,
                         std::string text2, MessageType type2, const std::vector<Item>& more);

    /// The first message for the value, or none.
    const Info* GetMessage(int32_t value) const;

    // Order matters when a value occurs twice, because GetMessage answers with the first match.
    std::vector<Info> messages;
};

struct EnumPopupAttribute : PropertyAttribute
{
    explicit EnumPopupAttribute(TypeRef enumType) : enumType(enumType) {}
    TypeRef enumType = kNoType;
};

struct FindInSceneAttribute : PropertyAttribute
{
    using Favour = AutoFromSceneAttribute::Method;
    // OWNER is repeated in the parameter default and in the field initialiser; change both
    // together.
    explicit FindInSceneAttribute(Favour favour = Favour::OWNER) : favour(favour) {}
    FindInSceneAttribute(Favour favour, std::string path)
        : favour(favour), enableCreateAtPath(std::move(path))
    {
    }
    Favour favour = Favour::OWNER;
    // Stays unset with the one-argument constructor, so the absence of a path can be told apart
    // from any path that was passed.
    std::optional<std::string> enableCreateAtPath;
};

struct FloatFunctionAttribute : PropertyAttribute
{
    enum class FloatFunction : int32_t
    {
        NONE = 0,
        SQUARE = 1,
        SQUAREROOT = 2,
        INVERSE = 3,
        PERCENT = 4,
    };
    // The function comes first and is required; the label may be left out.
    explicit FloatFunctionAttribute(FloatFunction func, std::string label = "")
        : overrideLabel(std::move(label)), func(func)
    {
    }

    float ToDisplayValue(float stored) const;
    float FromDisplayValue(float shown) const;
    /// "Applys {function} to '{shown}' - stored value: {stored}".
    std::string Tooltip(float shown) const;

    std::string overrideLabel;
    FloatFunction func = FloatFunction::NONE;
};

struct FoldoutLabelAttribute : PropertyAttribute
{
    // Clamps to at least one line: 0 and -5 both become 1, 3 stays 3. The check runs just here, so
    // a later direct write to numLines is not clamped.
    explicit FoldoutLabelAttribute(int32_t lines = 3) : numLines(lines < 1 ? 1 : lines) {}
    int32_t numLines = 3;
};

struct GUIDReferenceAttribute : PropertyAttribute
{
    explicit GUIDReferenceAttribute(TypeRef type, PropertyFlags flags = PropertyFlags::NONE)
        : type(type), flags(flags)
    {
    }
    // Being const and without an initialiser, it must be set in each constructor, and it makes the
    // record non-assignable. Copy construction still works, so records can be copied into a
    // container but not overwritten in place.
    const TypeRef type;
    PropertyFlags flags = PropertyFlags::NONE;
};

struct InfoboxAttribute : PropertyAttribute
{
    using MessageType = EnumInfoboxAttribute::MessageType;
    // Starts from None, unlike EnumInfoboxAttribute, whose single-message constructor starts from
    // Info.
    explicit InfoboxAttribute(std::string info = "", MessageType type = MessageType::None)
        : info(std::move(info)), type(type)
    {
    }
    std::string info;
    MessageType type = MessageType::None;
};

struct InterfaceObjectReferenceAttribute : PropertyAttribute
{
    explicit InterfaceObjectReferenceAttribute(TypeRef type) : type(type) {}
    TypeRef type = kNoType;
};

struct MinMaxSliderAttribute : PropertyAttribute
{
    // Parameters come as min, max but the fields are declared max first, and members are
    // initialised in declaration order; the initialiser list follows that order. (0.0f, 10.0f)
    // gives min 0 and max 10.
    MinMaxSliderAttribute(float min, float max) : max(max), min(min) {}
    const float max;
    const float min;
};

struct NamedPairAttribute : PropertyAttribute
{
    // The constant labels stand in when none are given. Since both fields are const, they cannot
    // be replaced later, and moving a record copies its strings.
    NamedPairAttribute() : first("first"), second("second") {}
    NamedPairAttribute(std::string first, std::string second)
        : first(std::move(first)), second(std::move(second))
    {
    }
    const std::string first;
    const std::string second;
};

struct ObjectPathReferenceAttribute : PropertyAttribute
{
    explicit ObjectPathReferenceAttribute(TypeRef type) : type(type) {}
    TypeRef type = kNoType;
};

// The element type of the vector picks the constructor, and each constructor fills one of the
// three optionals and leaves the other two unset. Readers should test has_value() rather than the
// size, because an empty list still counts as given.
struct PopupAttribute : PropertyAttribute
{
    explicit PopupAttribute(std::vector<std::string> options) : stringOptions(std::move(options)) {}
    explicit PopupAttribute(std::vector<int32_t> options) : intOptions(std::move(options)) {}
    explicit PopupAttribute(std::vector<float> options) : floatOptions(std::move(options)) {}
    std::optional<std::vector<std::string>> stringOptions;
    std::optional<std::vector<int32_t>> intOptions;
    std::optional<std::vector<float>> floatOptions;
};

// Without explicit bounds the range is 0 to 1, both in the default form and in the one that takes
// just flags. The remaining forms replace it, with (2.0f, 5.0f) giving a range built from 2 and 5.
struct RandomValueAttribute : PropertyAttribute
{
    RandomValueAttribute() : range(0.0f, 1.0f) {}
    explicit RandomValueAttribute(PropertyFlags flags) : range(0.0f, 1.0f), flags(flags) {}
    RandomValueAttribute(float from, float to, PropertyFlags flags = PropertyFlags::NONE)
        : range(from, to), flags(flags)
    {
    }
    explicit RandomValueAttribute(FloatRange range, PropertyFlags flags = PropertyFlags::NONE)
        : range(range), flags(flags)
    {
    }
    FloatRange range;
    PropertyFlags flags = PropertyFlags::NONE;
};

struct ReorderableArrayItemAttribute : PropertyAttribute
{
    explicit ReorderableArrayItemAttribute(bool showDelete = true) : ShowDeleteOption(showDelete) {}
    bool ShowDeleteOption = true;
};

struct RequireInterfaceAttribute : PropertyAttribute
{
    explicit RequireInterfaceAttribute(TypeRef type) : type(type) {}
    TypeRef type = kNoType;
};

struct ResourceReferenceAttribute : PropertyAttribute
{
    ResourceReferenceAttribute(TypeRef type, std::string folder) : type(type), folderPath(std::move(folder))
    {
    }
    TypeRef type = kNoType;
    std::string folderPath;
};

struct ShowCopyPasteToolsAttribute : PropertyAttribute
{
    // Stores the number as given, without the lower limit of one that FoldoutLabelAttribute
    // applies.
    explicit ShowCopyPasteToolsAttribute(int32_t lines = 3) : numLines(lines) {}
    int32_t numLines = 3;
};

struct ShowCreateButtonAttribute : PropertyAttribute
{
    enum class Type : int32_t
    {
        Absolute = 0,
        Relative = 1,
    };
    explicit ShowCreateButtonAttribute(std::string path, Type type = Type::Absolute)
        : path(std::move(path)), type(type)
    {
    }
    std::string path;
    Type type = Type::Absolute;
};

struct ShowToggleAsButtonAttribute : PropertyAttribute
{
    // Arguments can be left out only from the end, so giving getterSetter means spelling out both
    // button texts as well.
    explicit ShowToggleAsButtonAttribute(std::string on = "ON", std::string off = "OFF",
                                         std::string getterSetter = "")
        : onString(std::move(on)), offString(std::move(off)), getterSetter(std::move(getterSetter))
    {
    }
    std::string onString;
    std::string offString;
    std::string getterSetter;
};

}  // namespace holms
