/*
 * Checks that records are written in the order of their Fields list and that a name listed twice
 * is caught. The second check differs by build: with NDEBUG the writer reports an error and goes
 * on, otherwise it asserts.
 */
#include "engine/content/FieldJsonWriter.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/FieldKinds.h"

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

// The names are deliberately not alphabetical, so a JSON object that sorted its members would fail
// the test.
struct Unordered
{
    template <class V>
    void Fields(V& v)
    {
        v("zeta", zeta);
        v("alpha", alpha);
        v("mid", mid);
    }

    int zeta = 1;
    int alpha = 2;
    int mid = 3;
};

struct Twice
{
    template <class V>
    void Fields(V& v)
    {
        v("value", first);
        v("value", second);
    }

    int first = 1;
    int second = 2;
};

TEST(FieldJsonWriter, WritesFieldsInDeclaredOrder)
{
    Unordered record;
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    engine::WriteRecord(record, out, context);
    EXPECT_EQ(engine::DumpJson(out), R"({"zeta":1,"alpha":2,"mid":3})");
}

#ifdef NDEBUG
TEST(FieldJsonWriter, ANameListedTwiceIsWrittenOnceAndReported)
{
    Twice record;
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    engine::WriteRecord(record, out, context);
    // The first field, holding 1, wins; the 2 is not written over it.
    EXPECT_EQ(engine::DumpJson(out), R"({"value":1})");
    EXPECT_EQ(errors.ToString(), "value: listed twice in the type's fields; only the first is written");
}
#else
// GoogleTest runs the dying statement in a child process and looks for the text in its error
// output. The DeathTest ending makes such suites run before the others.
TEST(FieldJsonWriterDeathTest, ANameListedTwiceAsserts)
{
    Twice record;
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    EXPECT_DEATH(engine::WriteRecord(record, out, context), "listed twice");
}
#endif

}  // namespace
