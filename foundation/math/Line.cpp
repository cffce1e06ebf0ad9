/*
 * Text form of a 2D segment, with both ends formatted by the shared vector helper.
 */
#include "foundation/math/Line.h"

#include "engine/text/Format.h"
#include "foundation/collections/ItemTraits.h"

namespace holms
{
std::string Line::ToString() const
{
    return engine::Format("[Line {0}->{1}]", VectorToString(A), VectorToString(B));
}

}  // namespace holms
