/*
 * Checks how references are read and written in plain records, which have no scene or blueprint
 * file around them to resolve ids. Holder carries a single reference and a list, and both pass
 * through FromJsonOverwrite and ToJson. Null works everywhere, while a live object can't be
 * expressed and is written as null with an error.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentFields.h"
#include "engine/json/JsonRecord.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace contenttest;

namespace
{
struct Holder
{
    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("movers", movers);
    }

    Ref<GameObject> target;
    std::vector<Ref<Mover>> movers;
};

class ReferenceCodecsTest : public EngineTest
{
};
}  // namespace

TEST_F(ReferenceCodecsTest, PlainRecordsHoldOnlyNone)
{
    GameObject* object = GameObject::Create("Somewhere");
    Holder holder;
    holder.target = object;
    FieldErrors errors;
    // The read succeeds as a whole even though two references fail. The failed list entry still
    // takes its slot, so movers gets two empty items, and only the second is an error because null
    // is valid.
    ASSERT_TRUE(FromJsonOverwrite(R"({"target": 3, "movers": [null, "Path"]})", holder, nullptr, &errors));
    EXPECT_EQ(holder.target.Get(), object) << "an unresolvable reference keeps the field";
    ASSERT_EQ(holder.movers.size(), 2u);
    EXPECT_FALSE(holder.movers[0]);
    EXPECT_FALSE(holder.movers[1]);
    ASSERT_EQ(errors.Count(), 2u) << errors.ToString();
    EXPECT_EQ(errors.Kept()[0].path, "target");
    EXPECT_NE(errors.Kept()[0].message.find("needs a scene or blueprint file"), std::string::npos);
    EXPECT_EQ(errors.Kept()[1].path, "movers[1]");

    // Cleared so that the next message can only come from the second read.
    errors.Clear();
    ASSERT_TRUE(FromJsonOverwrite(R"({"target": null, "movers": [true]})", holder, nullptr, &errors));
    EXPECT_FALSE(holder.target) << "null is none, in any record";
    EXPECT_NE(errors.ToString().find("expected a reference"), std::string::npos) << errors.ToString();

    holder.target = object;
    test::LogCapture log;
    // The list still has one empty entry from the failed true above, hence [null] and not [].
    EXPECT_EQ(ToJson(holder), R"({"target":null,"movers":[null]})");
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "'Somewhere', a GameObject")) << log.Describe();
}

TEST_F(ReferenceCodecsTest, StaleHandlesAreWrittenAsNone)
{
    Holder holder;
    holder.target = GameObject::Create("Gone");
    // Destroyed at once, so the handle is already stale when it is written. That counts as none
    // and, unlike a live object, logs nothing.
    Object::DestroyImmediate(holder.target.Get());
    test::LogCapture log;
    EXPECT_EQ(ToJson(holder), R"({"target":null,"movers":[]})");
    EXPECT_EQ(log.Count(), 0);
}
