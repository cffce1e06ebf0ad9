/*
 * Tests at run time what `colorer` refers to; an empty reference or an unrelated type gives null.
 */
#include "rendering/vertexpaint/VertexPaintVertexData.h"

#include "rendering/vertexpaint/VertexPaintObject.h"

namespace holms
{
VertexPaintObject* VertexPaintVertexData::vertexPaintObject() const
{
    return dynamic_cast<VertexPaintObject*>(colorer.Get());
}

IVertexPaintIdentifier* VertexPaintVertexData::identifier() const
{
    return dynamic_cast<IVertexPaintIdentifier*>(colorer.Get());
}

}  // namespace holms
