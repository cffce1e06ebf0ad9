// Textures and meshes in the content folder: data assets that materials' texture slots, mesh filters and
// skinned mesh renderers name by path.

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

namespace
{
using engine::Color32;
using engine::Mesh;
using engine::Texture;
using engine::Vector3;

// Each test writes JSON files into the base fixture's folder, loads them through Resources or
// SceneLoader, and then looks at both the loaded object and the errors logged on the way. A faulty
// file still yields an object, so failure is told by the log and by what the object holds, not by
// a null pointer.
class TextureContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the types are registered before a test body writes
        // or loads anything.
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};

TEST_F(TextureContentTest, ATextureReadsItsRowsFromTheBottomAndWritesThemBackAsItReadThem)
{
    // A texel is eight hex digits in the order red, green, blue, alpha, so a row of width 3 needs
    // 24. The space makes the first row 25 characters long, while the second row is well formed.
    const std::string fields =
        R"({"width": 3, "height": 2, "pixels": ["FF000080 00ff00FF0000FFFF", "102030407F7F7F7F00000000"]})";
    // A space is not a hex digit: the first row has the wrong length. The second file is the same without.
    WriteResource("Looks/Bad.asset.json", R"({"type": "Texture", "fields": )" + fields + "}");
    std::string good = fields;
    // The search starts at the first texel because the JSON text has earlier spaces. Erasing that
    // single character leaves the row with its 24 digits.
    good.erase(good.find(' ', good.find("FF000080")), 1);
    WriteResource("Looks/Tiles.asset.json", R"({"type": "Texture", "fields": )" + good + "}");
    engine::test::LogCapture log;
    const Texture* tiles = engine::Resources::Load<Texture>("Looks/Tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    ASSERT_TRUE(tiles->HasPixels());
    EXPECT_EQ(tiles->GetWidth(), 3);
    EXPECT_EQ(tiles->GetHeight(), 2);
    // Row 0 is the bottom row; either case of hex digit reads.
    EXPECT_EQ(engine::ToColor32(tiles->GetPixel(0, 0)), Color32(255, 0, 0, 128));
    EXPECT_EQ(engine::ToColor32(tiles->GetPixel(1, 0)), Color32(0, 255, 0, 255));
    EXPECT_EQ(engine::ToColor32(tiles->GetPixel(2, 0)), Color32(0, 0, 255, 255));
    // The second string is row 1. Its first texel 10203040 reads as hex 10, 20, 30 and 40, which
    // are 16, 32, 48 and 64, the last being alpha.
    EXPECT_EQ(engine::ToColor32(tiles->GetPixel(0, 1)), Color32(16, 32, 48, 64));
    EXPECT_EQ(engine::ToColor32(tiles->GetPixel(2, 1)), Color32(0, 0, 0, 0));

    // Written back, the rows are the ones read (upper-case digits).
    const engine::Json written = engine::ContentWriter::WriteDataAsset(*const_cast<Texture*>(tiles));
    EXPECT_EQ(written["fields"]["pixels"],
              engine::Json::array({"FF00008000FF00FF0000FFFF", "102030407F7F7F7F00000000"}));
    EXPECT_EQ(written["fields"]["width"], 3);

    // One row of the wrong length empties the whole texture, although row 1 of this file is good:
    // the size goes back to 0 and no partial pixels are kept.
    const Texture* bad = engine::Resources::Load<Texture>("Looks/Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Texture Looks/Bad: row 0 has 25 hex digits where a width of 3 needs 24; it is "
                             "left empty"))
        << log.Describe();
    EXPECT_FALSE(bad->HasPixels());
    EXPECT_EQ(bad->GetWidth(), 0);
    // Sampling a texture without pixels gives the default colour, so a caller need not test
    // HasPixels first.
    EXPECT_EQ(bad->GetPixelBilinear(0.5f, 0.5f), engine::Color());
}

// Each bad file: one logged error naming it and what is wrong, an empty texture, and one problem in the
// content check.
TEST_F(TextureContentTest, BadTextureFilesAreReportedAndLeftEmpty)
{
    // The name serves both as the file's stem and as the path in the expected message. The fields
    // are raw JSON, and the problem is the middle of the message, between the texture's path and
    // the closing words that every case shares.
    struct Case
    {
        const char* name;
        const char* fields;
        const char* problem;
    };
    // Each file must give exactly one error even where more than one thing is wrong. Huge and
    // Negative also lack the rows for their height, yet only the size is reported. NotHex has the
    // right 16 digits for a width of 2, so it passes on length and fails at its second texel.
    const Case cases[] = {
        {"NoSize", R"({"pixels": ["FFFFFFFF"]})", "0 x 0 is not a texture size (1 to 4096 texels a side)"},
        {"Huge", R"({"width": 5000, "height": 1, "pixels": []})",
         "5000 x 1 is not a texture size (1 to 4096 texels a side)"},
        {"Negative", R"({"width": -2, "height": 2})",
         "-2 x 2 is not a texture size (1 to 4096 texels a side)"},
        {"NoPixels", R"({"width": 2, "height": 2})", "0 rows of pixels for a height of 2"},
        {"ShortRows", R"({"width": 1, "height": 2, "pixels": ["FFFFFFFF"]})",
         "1 rows of pixels for a height of 2"},
        {"LongRow", R"({"width": 1, "height": 1, "pixels": ["FFFFFFFF00"]})",
         "row 0 has 10 hex digits where a width of 1 needs 8"},
        {"NotHex", R"({"width": 2, "height": 1, "pixels": ["FFFFFFFF12G45678"]})",
         "row 0, pixel 1 is not hex digits: \"12G45678\""},
    };
    // The files are all written before the first load and stay in the folder, so the content check
    // at the end sees the full set.
    for (const Case& c : cases)
        WriteResource(std::string("Bad/") + c.name + ".asset.json",
                      std::string(R"({"type": "Texture", "fields": )") + c.fields + "}");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count of errors from adding up over the loop.
        engine::test::LogCapture log;
        const Texture* texture = engine::Resources::Load<Texture>(std::string("Bad/") + c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Texture Bad/") + c.name + ": " +
                                                              c.problem + "; it is left empty"))
            << log.Describe();
        EXPECT_FALSE(texture->HasPixels());
        EXPECT_EQ(texture->GetWidth(), 0);
        EXPECT_EQ(texture->GetHeight(), 0);
    }
    // The check goes over the folder by itself, apart from the loads above. Seven faulty files
    // give seven assets and seven problems, so a faulty file still counts as an asset.
    const engine::ContentCheckResult check = engine::CheckContent(folder.Path());
    EXPECT_EQ(check.dataAssets, int(std::size(cases)));
    EXPECT_EQ(check.problems.size(), std::size(cases));
}

TEST_F(TextureContentTest, AMaterialsTextureSlotsNameTexturesByPathAndAMissingOneIsReported)
{
    WriteResource("Looks/Ripples.asset.json",
                  R"({"type": "Texture", "fields": {"width": 1, "height": 1, "pixels": ["80C0FFFF"]}})");
    // The second slot names a file that is deliberately never written. The first slot must still
    // be filled, so one broken reference does not spoil the rest of the material.
    WriteResource("Looks/Sea.asset.json", R"({"type": "Material", "fields": {"shader": "Ocean",
        "textures": [{"name": "_BumpMap", "value": "Looks/Ripples"}, {"name": "_Foam", "value": "Looks/Foam"}]}})");
    engine::test::LogCapture log;
    const engine::Material* sea = engine::Resources::Load<engine::Material>("Looks/Sea");
    ASSERT_NE(sea, nullptr);
    const Texture* ripples = engine::Resources::Load<Texture>("Looks/Ripples");
    // The comparison is by pointer: the slot and a separate load of the same path must give the
    // same texture object.
    EXPECT_EQ(sea->GetTexture(engine::Shader::PropertyToID("_BumpMap")), ripples);
    EXPECT_EQ(engine::ToColor32(ripples->GetPixel(0, 0)), Color32(128, 192, 255, 255));
    // The missing file is reported at its slot, and the slot holds no texture.
    EXPECT_EQ(sea->GetTexture(engine::Shader::PropertyToID("_Foam")), nullptr);
    // The index in the reported field path counts from 0, so the second entry, _Foam, is
    // textures[1].
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "textures[1].value")) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Looks/Foam")) << log.Describe();

    // Written back, the material names its texture by path.
    const engine::Json written = engine::ContentWriter::WriteDataAsset(*const_cast<engine::Material*>(sea));
    ASSERT_TRUE(written["fields"].contains("textures")) << written.dump();
    EXPECT_EQ(written["fields"]["textures"][0]["name"], "_BumpMap");
    EXPECT_EQ(written["fields"]["textures"][0]["value"], "Looks/Ripples");

    // Only Ripples and Sea exist as files, hence two assets. The absent Foam is a problem of the
    // material that names it, not an asset of its own.
    const engine::ContentCheckResult check = engine::CheckContent(folder.Path());
    EXPECT_EQ(check.dataAssets, 2);
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems.front().ToString().find("Looks/Foam"), std::string::npos)
        << check.problems.front().ToString();
}

TEST_F(TextureContentTest, MeshFiltersAndSkinnedMeshRenderersNameMeshesByPath)
{
    WriteResource("Props/Sail.asset.json", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1]],
        "uv": [[0, 0], [0, 1], [1, 0]], "triangles": [0, 1, 2]}})");
    // Two component types name the same path, so the test covers both ways a scene can refer to a
    // mesh and can check that they end up sharing one.
    WriteScene("Harbour", R"({"objects": [
      {"name": "Sail", "components": [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "Props/Sail"}}]},
      {"name": "Hull", "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Props/Sail"}}]}]})");
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Harbour"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    const Mesh* sail = engine::Resources::Load<Mesh>("Props/Sail");
    ASSERT_NE(sail, nullptr);
    auto* skinned = engine::GameObject::Find("Sail")->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    // Pointer equality here and for the mesh filter below shows that the components hold the
    // loaded mesh itself, not copies of it.
    EXPECT_EQ(skinned->sharedMesh.Get(), sail);
    EXPECT_EQ(engine::GameObject::Find("Hull")->GetComponent<engine::MeshFilter>()->GetSharedMesh(), sail);
    EXPECT_EQ(sail->GetVertexCount(), 3);
    EXPECT_EQ(sail->normals, std::vector<Vector3>(3, Vector3(0.0f, 0.0f, -1.0f)));
    EXPECT_EQ(sail->uv[1], engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(sail->triangles, (std::vector<int32_t>{0, 1, 2}));
    // A mesh read from a file has the box of its vertices, so that what culls by renderer boxes sees it.
    EXPECT_EQ(sail->GetBounds().GetMin(), Vector3(0.0f, 0.0f, 0.0f));
    // The corners (0, 1, 0) and (1, 0, 0) together give the maximum (1, 1, 0), which is no vertex
    // of the mesh, so the box is taken axis by axis.
    EXPECT_EQ(sail->GetBounds().GetMax(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(TextureContentTest, AMeshsArraysThatDoNotFitItsVerticesAreReportedAndDropped)
{
    // The one normal does not match three vertices. The three indices do make a whole triangle,
    // but index 3 is out of range, as three vertices allow 0 to 2. The colours match and serve as
    // the control.
    WriteResource("Props/Torn.asset.json", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "normals": [[0, 0, -1]],
        "colors": [[1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1]], "triangles": [0, 1, 3]}})");
    // Both indices are in range here, but two of them do not make a triangle, so this covers the
    // other half of the same rule.
    WriteResource("Props/Loose.asset.json",
                  R"({"type": "Mesh", "fields": {"vertices": [[0, 0, 0], [0, 1, 0]], "triangles": [0, 1]}})");
    engine::test::LogCapture log;
    const Mesh* torn = engine::Resources::Load<Mesh>("Props/Torn");
    ASSERT_NE(torn, nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Mesh Props/Torn: 1 normals for 3 vertices; they are dropped"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Mesh Props/Torn: 3 triangle indices that are not whole triangles of its 3 "
                             "vertices; they are dropped"))
        << log.Describe();
    // Unlike a faulty texture, a faulty mesh keeps its vertices and loses only the arrays that do
    // not fit.
    EXPECT_EQ(torn->GetVertexCount(), 3);
    EXPECT_TRUE(torn->normals.empty());
    EXPECT_TRUE(torn->triangles.empty());
    EXPECT_EQ(torn->colors.size(), 3u) << "what fits stays";
    const Mesh* loose = engine::Resources::Load<Mesh>("Props/Loose");
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(loose->triangles.empty());
    // Two errors come from Torn and one from Loose, all in the one capture.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << log.Describe();

    // Problems are counted by fault and not by file: two files give three.
    const engine::ContentCheckResult check = engine::CheckContent(folder.Path());
    EXPECT_EQ(check.problems.size(), 3u);
}

}  // namespace
