/*
 * Checks that a stored layer stack refers only to identifiers known to an object map. TestAll
 * looks through the vertex cache and the paint data of the stack, logs an error for each unknown
 * identifier, and returns true when there are none.
 */
#include <gtest/gtest.h>

#include "rendering/vertexpaint/VertexPaintLayerStackSerialized.h"
#include "rendering/vertexpaint/VertexPaintObjectMap.h"
#include "tests/rendering/vertexpaint/VertexPaintTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::test::LogCapture;
using holms::VertexPaintObject;
using holms::VertexPaintObjectMap;

class VertexPaintLayerStackSerializedTest : public EngineTest
{
};

TEST_F(VertexPaintLayerStackSerializedTest, TestAllReportsEveryIdentifierTheMapLacks)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 1);
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintObjectMap map;
    const std::uint64_t known = map.GetOrAdd(rock);
    holms::VertexPaintLayerStackSerialized stored;
    // Cache and paint data each get one known and one unknown identifier, 11 and 12. Both errors
    // are expected, so the check must go on after the first failure, and the cache is reported
    // before the stack.
    stored.vertexCache = {{known, {}}, {11, {}}};
    stored.stack.layers[0].paintData.emplace_back().GUID = known;
    stored.stack.layers[0].paintData.emplace_back().GUID = 12;
    LogCapture log;
    EXPECT_FALSE(stored.TestAll(map));
    EXPECT_EQ(log.Entries()[0].context, &stored);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"VertexPaintGroup objectlist does NOT contain [11]",
                                        "VertexPaintGroup stack does NOT contain [12]"}));

    stored.vertexCache.pop_back();
    stored.stack.layers[0].paintData.pop_back();
    EXPECT_TRUE(stored.TestAll(map));
}
