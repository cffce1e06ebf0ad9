#pragma once

namespace holms
{
/// Something paint data can belong to: a painted object, or a stored stand-in for one.
class IVertexPaintIdentifier
{
public:
    virtual ~IVertexPaintIdentifier() = default;

    virtual bool IsEqualTo(const IVertexPaintIdentifier* other) const = 0;
};

}  // namespace holms
