#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// The kinds of value a state machine's variable holds. Enumerations are held as their number, with the
/// enumeration's name kept for the reader; materials and other assets are object references.
enum class FsmVariableType : int32_t
{
    Float = 0,
    Int = 1,
    Bool = 2,
    String = 3,
    Color = 4,
    Vector2 = 5,
    Vector3 = 6,
    GameObject = 7,
    Object = 8,
    Enum = 9,
    Material = 10,
    AnimationCurve = 11,
};
ENUM_NAMES(FsmVariableType, Float, Int, Bool, String, Color, Vector2, Vector3, GameObject, Object, Enum,
           Material, AnimationCurve)

/// One named, typed variable of a state machine. Only the member of its own kind is meaningful; the
/// others keep their defaults. Reading or writing it as another kind logs a warning and gives the
/// value type's default (or changes nothing).
struct FsmVariable
{
    /// The kind of a C++ value type, as a variable would hold it: enums are `Enum`, `Ref<GameObject>`
    /// is `GameObject`, any other `Ref` is `Object` (materials included).
    template <class T>
    static constexpr FsmVariableType KindOf();

    template <class T>
    T Get() const;
    template <class T>
    void Set(const T& value);
    /// Whether the variable may be read or written as a T (materials read as objects too).
    template <class T>
    bool Holds() const;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("type", type);
        v("enumType", enumType);
        v("floatValue", floatValue);
        v("intValue", intValue);
        v("boolValue", boolValue);
        v("stringValue", stringValue);
        v("colorValue", colorValue);
        v("vector2Value", vector2Value);
        v("vector3Value", vector3Value);
        v("gameObjectValue", gameObjectValue);
        v("objectValue", objectValue);
        v("curveValue", curveValue);
    }

    std::string name;
    FsmVariableType type = FsmVariableType::Float;
    /// For `Enum`: the name of the enumeration the number belongs to (informative only).
    std::string enumType;
    float floatValue = 0.0f;
    /// `Int`, and the number of an `Enum`.
    int32_t intValue = 0;
    bool boolValue = false;
    std::string stringValue;
    Color colorValue{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 vector2Value{0.0f, 0.0f};
    Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    Ref<GameObject> gameObjectValue;
    /// `Object` and `Material`.
    Ref<Object> objectValue;
    AnimationCurve curveValue;

private:
    void ReportKindMismatch(FsmVariableType wanted) const;
};

namespace fsm_detail
{
template <class T>
struct IsRef : std::false_type
{
};
template <class T>
struct IsRef<Ref<T>> : std::true_type
{
    using Target = T;
};
}  // namespace fsm_detail

template <class T>
constexpr FsmVariableType FsmVariable::KindOf()
{
    if constexpr (std::is_same_v<T, float>)
        return FsmVariableType::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return FsmVariableType::Bool;
    else if constexpr (std::is_enum_v<T>)
        return FsmVariableType::Enum;
    else if constexpr (std::is_integral_v<T>)
        return FsmVariableType::Int;
    else if constexpr (std::is_same_v<T, std::string>)
        return FsmVariableType::String;
    else if constexpr (std::is_same_v<T, Color>)
        return FsmVariableType::Color;
    else if constexpr (std::is_same_v<T, Vector2>)
        return FsmVariableType::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return FsmVariableType::Vector3;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        return FsmVariableType::GameObject;
    else if constexpr (fsm_detail::IsRef<T>::value)
        return FsmVariableType::Object;
    else if constexpr (std::is_same_v<T, AnimationCurve>)
        return FsmVariableType::AnimationCurve;
    else
        static_assert(std::is_same_v<T, void>, "not a kind a state-machine variable can hold");
}

template <class T>
bool FsmVariable::Holds() const
{
    constexpr FsmVariableType kind = KindOf<T>();
    if (kind == FsmVariableType::Object)
        return type == FsmVariableType::Object || type == FsmVariableType::Material;
    return type == kind;
}

template <class T>
T FsmVariable::Get() const
{
    if (!Holds<T>())
    {
        ReportKindMismatch(KindOf<T>());
        return T{};
    }
    if constexpr (std::is_same_v<T, float>)
        return floatValue;
    else if constexpr (std::is_same_v<T, bool>)
        return boolValue;
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<T>(intValue);
    else if constexpr (std::is_same_v<T, std::string>)
        return stringValue;
    else if constexpr (std::is_same_v<T, Color>)
        return colorValue;
    else if constexpr (std::is_same_v<T, Vector2>)
        return vector2Value;
    else if constexpr (std::is_same_v<T, Vector3>)
        return vector3Value;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        return gameObjectValue;
    else if constexpr (fsm_detail::IsRef<T>::value)
        return T(dynamic_cast<typename fsm_detail::IsRef<T>::Target*>(objectValue.Get()));
    else
        return curveValue;
}

template <class T>
void FsmVariable::Set(const T& value)
{
    if (!Holds<T>())
    {
        ReportKindMismatch(KindOf<T>());
        return;
    }
    if constexpr (std::is_same_v<T, float>)
        floatValue = value;
    else if constexpr (std::is_same_v<T, bool>)
        boolValue = value;
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        intValue = static_cast<int32_t>(value);
    else if constexpr (std::is_same_v<T, std::string>)
        stringValue = value;
    else if constexpr (std::is_same_v<T, Color>)
        colorValue = value;
    else if constexpr (std::is_same_v<T, Vector2>)
        vector2Value = value;
    else if constexpr (std::is_same_v<T, Vector3>)
        vector3Value = value;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        gameObjectValue = value;
    else if constexpr (fsm_detail::IsRef<T>::value)
        objectValue = Ref<Object>(static_cast<Object*>(value.Get()));
    else
        curveValue = value;
}

}  // namespace engine
