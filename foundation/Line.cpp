/*
 * Builds the text form of a line, with A before the arrow and B after it.
 */
#include "foundation/Line.h"

#include "engine/text/Format.h"
#include "foundation/ItemTraits.h"

namespace holms
{
std::string Line::ToString() const
{
    return engine::Format("[Line {0}->{1}]", VectorToString(A), VectorToString(B));
}

}  // namespace holms
