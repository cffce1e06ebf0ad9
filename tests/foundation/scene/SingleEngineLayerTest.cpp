/*
 * Checks that a layer index starts at 0, that Set ignores the values it is given outside 1 to 31,
 * and that the mask is one bit shifted by the index.
 */
#include "foundation/scene/SingleEngineLayer.h"

#include <gtest/gtest.h>

using namespace holms;

TEST(SingleEngineLayer, SetAcceptsOneToThirtyOneOnly)
{
    SingleEngineLayer layer;
    EXPECT_EQ(layer.LayerIndex(), 0);
    EXPECT_EQ(layer.Mask(), 1);

    layer.Set(5);
    EXPECT_EQ(layer.LayerIndex(), 5);
    EXPECT_EQ(layer.Mask(), 32);

    for (int refused : {0, 32, -1, 100})
    {
        layer.Set(refused);
        EXPECT_EQ(layer.LayerIndex(), 5) << refused;
    }

    layer.Set(31);
    EXPECT_EQ(static_cast<uint32_t>(layer.Mask()), 0x80000000u);
}

TEST(SingleEngineLayer, MaskOfAStoredIndexOutsideTheRangeIsStillOneBit)
{
    SingleEngineLayer layer;
    // The shift count wraps at 32: 33 counts as 1 and gives 2, and -1 counts as 31 and gives the
    // top bit.
    layer.m_LayerIndex = 33;
    EXPECT_EQ(layer.Mask(), 2);
    layer.m_LayerIndex = -1;
    EXPECT_EQ(static_cast<uint32_t>(layer.Mask()), 0x80000000u);
}
