#include "splines/RotationData.h"

#include "engine/text/Format.h"

namespace holms
{
std::string RotationData::ToString() const
{
    const std::string_view name = engine::EnumToName(_type);
    // A value outside the enumeration (bad level data) prints as its number, as the enumeration's own
    // text would.
    if (name.empty())
        return engine::Format("[{0}:{1}]", static_cast<int32_t>(_type), _value);
    return engine::Format("[{0}:{1}]", name, _value);
}

}  // namespace holms
