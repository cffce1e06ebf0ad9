#pragma once

#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The facing a stage-time period moment asks for: a base rotation chosen by `type`, then an extra turn
/// of `value` degrees about the world up axis.
class RotationData
{
public:
    enum class Type : int32_t
    {
        /// The spline's orientation at the position.
        RelativeToSpline = 0,
        /// The rotation of the nearest spline node when the position is within 0.1 world units of it.
        RelativeToNode = 1,
        /// Then the spline's orientation 0.1 world units before that node.
        RelativeToNodeIN = 2,
        /// Then the spline's orientation 0.1 world units after it.
        RelativeToNodeOUT = 3,
        /// No base rotation.
        Absolute = 4,
    };

    RotationData() = default;
    RotationData(Type type, float value) : _type(type), _value(value) {}

    Type type() const { return _type; }
    /// Degrees about the world up axis.
    float value() const { return _value; }

    /// "[{0}:{1}]": the type's name and the value.
    std::string ToString() const;

    template <class V>
    void Fields(V& v)
    {
        v("_type", _type);
        v("_value", _value);
    }

private:
    Type _type = Type::RelativeToSpline;
    float _value = 0.0f;
};

ENUM_NAMES(RotationData::Type, RelativeToSpline, RelativeToNode, RelativeToNodeIN, RelativeToNodeOUT,
           Absolute)

}  // namespace holms
