#pragma once

#include "engine/content/DataAsset.h"
#include "rendering/vertexpaint/IVertexPaintIdentifier.h"

namespace holms
{
/// Base of the assets that store vertex paint. A stored asset stands in for no painted object.
class VertexPaintStorageObject : public engine::DataAsset, public IVertexPaintIdentifier
{
public:
    bool IsEqualTo(const IVertexPaintIdentifier* /*other*/) const override { return false; }
};

}  // namespace holms
