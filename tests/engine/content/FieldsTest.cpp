/*
 * Checks how records list their fields through a Fields template and how the store and load hooks
 * fit around that. Small local records go to JSON and back through WriteToJson and ReadFromJson,
 * which also fail the test if any field error was gathered. The hooked records append a line to
 * the shared gCalls list whenever a hook runs, so each hook test clears it first and then compares
 * both the order of the calls and the values seen at that moment.
 */
#include "engine/content/Fields.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/FieldKinds.h"

namespace
{
using engine::FieldContext;
using engine::FieldErrors;
using engine::Json;

std::vector<std::string> gCalls;

struct Plain
{
    int value = 0;
};

struct Base
{
    template <class V>
    void Fields(V& v)
    {
        v("baseValue", baseValue);
    }

    int baseValue = 1;
};

struct Derived : Base
{
    template <class V>
    void Fields(V& v)
    {
        // This Fields hides the one in Base, so without the explicit call baseValue would be
        // neither written nor read. Calling it first also puts baseValue ahead of ownValue in the
        // output.
        Base::Fields(v);
        v("ownValue", ownValue);
    }

    int ownValue = 2;
};

struct HookedInner
{
    template <class V>
    void Fields(V& v)
    {
        v("count", count);
    }
    void OnBeforeSerialize() { gCalls.push_back("inner before store, count " + std::to_string(count)); }
    void OnAfterDeserialize() { gCalls.push_back("inner after load, count " + std::to_string(count)); }

    int count = 0;
};

/// Keeps a run-time value that it stores through a list, as a dictionary-backed type would.
struct HookedOuter
{
    template <class V>
    void Fields(V& v)
    {
        v("stored", stored);
        v("inner", inner);
    }
    void OnBeforeSerialize()
    {
        gCalls.push_back("outer before store");
        // The list is filled from live only here, so the hook has to run before stored is visited:
        // with live at 7 the JSON gets [7].
        stored = {live};
    }
    void OnAfterDeserialize()
    {
        gCalls.push_back("outer after load, inner count " + std::to_string(inner.count));
        // An empty list gives -1; a stored [42] gives 42.
        live = stored.empty() ? -1 : stored.front();
    }

    std::vector<int> stored;
    HookedInner inner;
    int live = 0;  // not stored
};

static_assert(engine::HasFields<Base>);
static_assert(engine::HasFields<Derived>);
static_assert(!engine::HasFields<Plain>);
static_assert(!engine::HasFields<int>);
static_assert(engine::HasBeforeSerialize<HookedOuter> && engine::HasAfterDeserialize<HookedOuter>);
static_assert(!engine::HasBeforeSerialize<Base> && !engine::HasAfterDeserialize<Base>);

Json WriteToJson(auto& record)
{
    FieldErrors errors;
    FieldContext context(errors);
    Json out;
    engine::WriteRecord(record, out, context);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return out;
}

void ReadFromJson(const char* text, auto& record)
{
    FieldErrors errors;
    FieldContext context(errors);
    engine::ReadRecord(Json::parse(text), record, context);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
}

TEST(Fields, DerivedTypesListTheirBaseFieldsFirst)
{
    Derived record;
    EXPECT_EQ(engine::DumpJson(WriteToJson(record)), R"({"baseValue":1,"ownValue":2})");
    // The keys come in the reverse of the field order, so values are matched by name and not by
    // position.
    ReadFromJson(R"({"ownValue":20,"baseValue":10})", record);
    EXPECT_EQ(record.baseValue, 10);
    EXPECT_EQ(record.ownValue, 20);
}

TEST(Fields, StoreHookRunsBeforeTheFieldsAreWritten)
{
    gCalls.clear();
    HookedOuter record;
    record.live = 7;
    record.inner.count = 3;
    EXPECT_EQ(engine::DumpJson(WriteToJson(record)), R"({"stored":[7],"inner":{"count":3}})");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"outer before store", "inner before store, count 3"}));
}

TEST(Fields, LoadHookRunsAfterTheFieldsAreReadInnerRecordsFirst)
{
    gCalls.clear();
    HookedOuter record;
    ReadFromJson(R"({"stored":[42],"inner":{"count":5}})", record);
    EXPECT_EQ(record.live, 42);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"inner after load, count 5", "outer after load, inner count 5"}));
}

TEST(Fields, LoadHookDoesNotRunWhenTheRecordWasNotAnObject)
{
    gCalls.clear();
    HookedOuter record;
    // The errors are kept locally because ReadFromJson would fail the test on the very error
    // expected here.
    FieldErrors errors;
    FieldContext context(errors);
    engine::ReadRecord(Json::parse("[1]"), record, context);
    EXPECT_EQ(errors.ToString(), "expected an object, found an array");
    EXPECT_TRUE(gCalls.empty());
}

}  // namespace
