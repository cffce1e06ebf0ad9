/*
 * Checks generated identifiers, references that carry their target type, and a resource reference
 * that loads by name on request. The resource reference holds what it loaded until Unload, so
 * repeated loads give the same object, and the count of loaded resources falls and rises by one as
 * it is unloaded and loaded again.
 */
#include "foundation/scene/AssetReferences.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/content/TextAsset.h"
#include "foundation/text/GUID.h"
#include "tests/foundation/ContentFolderFixture.h"

namespace holms
{
namespace
{
struct Marker
{
};

TEST(GUID, StringsAreUuidsAndLongsDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i)
    {
        const std::string text = GUID::GenerateString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t at = 0; at < text.size(); ++at)
        {
            // A UUID is 36 characters in groups of 8, 4, 4, 4 and 12, which puts the hyphens at 8,
            // 13, 18 and 23; the hex digits must be lower case.
            if (at == 8 || at == 13 || at == 18 || at == 23)
                EXPECT_EQ(text[at], '-') << text;
            else
                EXPECT_TRUE((text[at] >= '0' && text[at] <= '9') || (text[at] >= 'a' && text[at] <= 'f'))
                    << text;
        }
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_NE(GUID::GenerateULong(), GUID::GenerateULong());
    EXPECT_NE(GUID::GenerateLong(), GUID::GenerateLong());
}

TEST(ObjectGUIDReference, TypedReferenceNamesItsType)
{
    const ObjectGUIDReference<Marker> typed;
    // Marker sits inside nested namespaces, yet the name is the bare type name.
    EXPECT_EQ(typed.typeName, "Marker");
    EXPECT_EQ(typed.type, std::type_index(typeid(Marker)));
    const ObjectGUIDReference<> untyped;
    EXPECT_TRUE(untyped.typeName.empty());
    EXPECT_EQ(EditorPathReference<Marker>().GetReferenceType(), &typeid(Marker));
    EXPECT_EQ(IEditorPathReference().GetReferenceType(), nullptr);
}

using ResourceReferenceTest = ContentFolderTest;

TEST_F(ResourceReferenceTest, LoadsOnceAndAgainAfterUnload)
{
    WriteResource("Tables/Note.txt", "hello");
    ResourceReference<engine::TextAsset> reference;
    reference.resourceName = "Tables/Note";
    EXPECT_EQ(reference.resource(), nullptr);  // nothing loads until asked

    engine::TextAsset* first = reference.LoadResource();
    ASSERT_NE(first, nullptr);
    // The count is taken after the first load, so an unchanged count shows that the second call
    // loaded nothing, and the later drop by one that Unload released the asset.
    const size_t loaded = engine::Resources::GetLoadedCount();
    EXPECT_EQ(reference.LoadResource(), first);
    EXPECT_EQ(engine::Resources::GetLoadedCount(), loaded);

    reference.Unload();
    EXPECT_EQ(reference.resource(), nullptr);
    EXPECT_EQ(engine::Resources::GetLoadedCount(), loaded - 1);
    ASSERT_NE(reference.LoadResource(), nullptr);
    EXPECT_EQ(engine::Resources::GetLoadedCount(), loaded);
}

TEST_F(ResourceReferenceTest, PathNamingNothingLeavesNone)
{
    ResourceReference<engine::TextAsset> reference;
    reference.resourceName = "Tables/Missing";
    // A name with no resource behind it is not fatal; the reference stays empty.
    reference.Load();
    EXPECT_EQ(reference.resource(), nullptr);
    reference.Unload();  // nothing to unload
    EXPECT_EQ(reference.resource(), nullptr);
}

}  // namespace
}  // namespace holms
