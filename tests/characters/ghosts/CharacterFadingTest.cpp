/*
 * Fades a character by swapping her materials, and bakes still copies of her that dissolve as
 * stage time moves. The fixture builds one character with two skinned parts that share a normal
 * material, plus a hair material of another shader. A fader keeps one value per owner, and the
 * value that wins decides whether the normal or the ghost material is drawn. A ghost is a separate
 * object with a merged mesh, grouped by shader, and its own material. The last two tests cover
 * components that copy her placement and enlarge a bone.
 */
#include "characters/ghosts/CharacterFading.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/MirrorCharacterTransform.h"
#include "characters/animation/BigHairCheat.h"
#include "characters/ghosts/CharacterGhost.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "stagetime/characters/Character.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::Vector3;
using Owner = CharacterFading::FadeOwner;

// Odile with two skinned parts: a body drawn with her normal material and a cloak of two sub-meshes
// (normal material, then a hair material of another shader).
class CharacterFadingTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        normal->SetColor(ColourId(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        ghostLook->SetRenderQueue(3000);
        data = engine::Resources::CreateInstance<CharacterData>();
        data->defaultMaterial.Reset(normal.get());
        // The list is matched to shader groups by position: the first material serves the group of
        // the normal material, the second the hair.
        data->ghostData.ghostMaterials = {ghostLook.get(), ghostHair.get()};
        odileObject = engine::GameObject::Create("Odile");
        // The object stays inactive while the component is added and filled in, so that activation
        // finds the identifier and the data already set.
        odileObject->SetActive(false);
        odile = odileObject->AddComponent<Character>();
        odile->identifier = CharacterIdentifier::Odile;
        odile->data.Reset(data);
        odileObject->SetActive(true);
        odileObject->GetTransform()->SetPosition({3.0f, 0.0f, 1.0f});
        odileObject->GetTransform()->SetLocalScale(Vector3(2.0f));

        triangle->vertices = {Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)};
        triangle->triangles = {0, 1, 2};
        cloakMesh->vertices = triangle->vertices;
        cloakMesh->SetTriangles({0, 1, 2}, 0);
        // The second sub-mesh uses the same three vertices in reverse order, so each of the
        // cloak's materials draws exactly one triangle.
        cloakMesh->SetTriangles({2, 1, 0}, 1);
        body = engine::GameObject::Create("Body", odileObject->GetTransform())
                   ->AddComponent<engine::SkinnedMeshRenderer>();
        body->sharedMesh.Reset(triangle.get());
        body->SetSharedMaterials({normal.get()});
        auto* cloakObject = engine::GameObject::Create("Cloak", odileObject->GetTransform());
        cloakObject->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        cloak = cloakObject->AddComponent<engine::SkinnedMeshRenderer>();
        cloak->sharedMesh.Reset(cloakMesh.get());
        cloak->SetSharedMaterials({normal.get(), hair.get()});
    }

    static int ColourId() { return engine::Shader::PropertyToID("_Color"); }

    std::unique_ptr<engine::Material> normal = std::make_unique<engine::Material>("Character/Lit");
    std::unique_ptr<engine::Material> hair = std::make_unique<engine::Material>("Character/Hair");
    std::unique_ptr<engine::Material> ghostLook = std::make_unique<engine::Material>("Character/Ghost");
    std::unique_ptr<engine::Material> ghostHair = std::make_unique<engine::Material>("Character/GhostHair");
    std::unique_ptr<engine::Mesh> triangle = std::make_unique<engine::Mesh>("Body");
    std::unique_ptr<engine::Mesh> cloakMesh = std::make_unique<engine::Mesh>("Cloak");
    CharacterData* data = nullptr;
    engine::GameObject* odileObject = nullptr;
    Character* odile = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkinnedMeshRenderer* cloak = nullptr;
};

TEST_F(CharacterFadingTest, TheSmallestOwnersValueShowsAndAZeroRemovesTheOwner)
{
    CharacterFading* fader = CharacterFading::GetOrCreateFader(odile);
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(CharacterFading::GetOrCreateFader(odile), fader);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.0f);
    fader->Set(Owner::TimeBlocker, 0.4f);
    fader->Set(Owner::InteractionBlock, 0.7f);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.4f);
    // Zero is not treated as the smallest value, which would make her invisible. It withdraws the
    // owner, so the 0.7 of the remaining one shows, and Get reports 0 for an owner without an
    // entry.
    fader->Set(Owner::TimeBlocker, 0.0f);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(fader->Get(Owner::TimeBlocker), 0.0f);
    // A negative value withdraws the owner as well. With no keys left the alpha falls back to 1.
    fader->Set(Owner::InteractionBlock, -1.0f);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_TRUE(fader->fadeKeys.empty());
}

// A fader placed on the character by hand is the one handed out, and fades her look like one made for
// her.
TEST_F(CharacterFadingTest, AFaderPlacedOnTheCharacterIsGivenHerLook)
{
    auto* placed = odileObject->AddComponent<CharacterFading>();
    // A fader added by hand has no material data yet. GetOrCreateFader fills it in, and a second
    // call must keep that same object rather than build another.
    ASSERT_EQ(placed->materialData, nullptr);
    ASSERT_EQ(CharacterFading::GetOrCreateFader(odile), placed);
    ASSERT_NE(placed->materialData, nullptr);
    EXPECT_EQ(placed->materialData->renderers.size(), 2u);
    const CharacterMaterialData* look = placed->materialData.get();
    placed->SetAlpha(0.5f);
    EXPECT_EQ(body->GetSharedMaterial(), look->GetGhostMaterial());
    EXPECT_EQ(CharacterFading::GetOrCreateFader(odile)->materialData.get(), look) << "made once";
}

TEST_F(CharacterFadingTest, BelowTheLimitTheGhostMaterialDrawsWithTheAlphaAndALaterQueue)
{
    CharacterFading* fader = CharacterFading::GetOrCreateFader(odile);
    CharacterMaterialData& look = *fader->materialData;
    ASSERT_NE(look.GetGhostMaterial(), nullptr);
    EXPECT_NE(look.GetGhostMaterial(), ghostLook.get());  // a private copy
    EXPECT_EQ(look.renderers.size(), 2u);
    engine::test::LogCapture log;

    // The two values enclose the switching limit: 0.997 still counts as opaque and changes and
    // logs nothing, while 0.996 already brings in the ghost material.
    fader->SetAlpha(0.997f);
    EXPECT_EQ(body->GetSharedMaterial(), normal.get());
    EXPECT_EQ(log.Count(), 0);

    fader->SetAlpha(0.996f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Normal -> Ghost [0.996]")) << log.Describe();
    EXPECT_EQ(body->GetSharedMaterial(), look.GetGhostMaterial());
    EXPECT_EQ(cloak->GetSharedMaterials()[0].Get(), look.GetGhostMaterial());
    // Just the slots holding the character's default material are swapped, so the hair slot keeps
    // its own material while she fades.
    EXPECT_EQ(cloak->GetSharedMaterials()[1].Get(), hair.get());

    fader->SetAlpha(0.5f);
    EXPECT_EQ(look.GetGhostMaterial()->GetRenderQueue(), 3000 - 32);
    // The colour is set per renderer through the property block. Its red, green and blue come from
    // the normal material and its alpha from the fader; the shared normal material is not what
    // carries the fade.
    const engine::Color shown = body->GetPropertyBlock().GetColor(ColourId());
    EXPECT_EQ(shown, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));

    fader->SetAlpha(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "!!! Ghost -> Normal [1]")) << log.Describe();
    EXPECT_EQ(body->GetSharedMaterial(), normal.get());
    // The override has to be removed with the ghost material, or the normal material would go on
    // drawing with the last faded colour.
    EXPECT_FALSE(body->GetPropertyBlock().HasProperty(ColourId()));
}

TEST_F(CharacterFadingTest, InitialiseFadersRebuildsOnlyWhenAFaderIsGoneOrTheListIsEmpty)
{
    const CharacterIdentifier both[] = {CharacterIdentifier::Odile, CharacterIdentifier::Cassor};
    std::vector<engine::Ref<CharacterFading>> faders;
    CharacterFading::InitialiseFaders(faders, both);
    ASSERT_EQ(faders.size(), 1u);  // Cassor is not in the level
    CharacterFading* first = faders[0].Get();
    // Identity is compared by object id, because a new fader could be allocated at the address of
    // a destroyed one.
    const engine::ObjectId firstId = faders[0].GetObjectId();
    CharacterFading::InitialiseFaders(faders, both);
    EXPECT_EQ(faders[0].GetObjectId(), firstId);

    // The list keeps its entry, but the reference in it is now dead. That is enough for the next
    // call to build the faders anew.
    engine::Object::DestroyImmediate(first);
    CharacterFading::InitialiseFaders(faders, both);
    ASSERT_EQ(faders.size(), 1u);
    EXPECT_NE(faders[0].Get(), nullptr);
    EXPECT_NE(faders[0].GetObjectId(), firstId);
}

TEST_F(CharacterFadingTest, AGhostBakesOneSubMeshPerShaderAndStandsWhereTheCharacterStood)
{
    engine::test::LogCapture log;
    CharacterGhost* ghost = CharacterGhost::CreateGhost(CharacterIdentifier::Odile);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "CreateGhost(Odile)")) << log.Describe();
    EXPECT_EQ(ghost->GetGameObject()->GetName(), "Odile (GHOST)");
    EXPECT_EQ(ghost->GetTransform()->GetPosition(), Vector3(3.0f, 0.0f, 1.0f));
    // The ghost's transform carries the position and the scale of 2, so the baked vertices must be
    // in the character's own space. Baking the scale in as well would apply it twice.
    EXPECT_EQ(ghost->GetTransform()->GetLocalScale(), Vector3(2.0f));
    const engine::Mesh* mesh = ghost->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    // The body and the cloak's first part share a shader; the cloak's hair is its own group.
    ASSERT_EQ(mesh->GetSubMeshCount(), 2);
    // Three indices from the body and three from the cloak's first part make 6, and the hair part
    // alone makes 3.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh->GetTriangles(1).size(), 3u);
    // The cloak sits 1 m up in the character's space.
    EXPECT_EQ(mesh->vertices[3], Vector3(0.0f, 1.0f, 0.0f));
    const auto* renderer = ghost->GetComponent<engine::MeshRenderer>();
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->GetSharedMaterials()[0].Get(), ghost->GetMaterial());
    EXPECT_EQ(renderer->GetSharedMaterials()[1].Get(), ghostHair.get());
    EXPECT_EQ(ghost->renderOrder, 3000);
    ghost->SetAlpha(0.25f);
    EXPECT_EQ(ghost->GetMaterial()->GetColor(ColourId()), engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
    EXPECT_EQ(ghost->GetMaterial()->GetRenderQueue(), 3000 - 16);

    // Both an unknown identifier and a character who is not in the level give null, so callers
    // have to check the result.
    EXPECT_EQ(CharacterGhost::CreateGhost(CharacterIdentifier::Unknown), nullptr);
    EXPECT_EQ(CharacterGhost::CreateGhost(CharacterIdentifier::Cassor), nullptr);
}

TEST_F(CharacterFadingTest, AllMaterialsOfOneShaderBakeIntoASingleSubMeshDrawnWithTheFirstMaterial)
{
    cloak->SetSharedMaterials({normal.get(), normal.get()});
    CharacterGhost* ghost = CharacterGhost::CreateGhost(odileObject, {ghostLook.get()});
    const engine::Mesh* mesh = ghost->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    EXPECT_EQ(mesh->GetSubMeshCount(), 1);
    // One triangle from the body and two from the cloak give 9 indices, and a single ghost
    // material is enough for the one group.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 9u);
    EXPECT_EQ(ghost->GetComponent<engine::MeshRenderer>()->GetSharedMaterials().size(), 1u);
}

TEST_F(CharacterFadingTest, EvaporationFollowsTheClocksMovementEitherWayAndNeverEndsWhenItStands)
{
    Start();
    CharacterGhost* ghost = CharacterGhost::CreateGhost(CharacterIdentifier::Odile);
    // The ghost destroys itself when it has evaporated. The reference then reads as empty, whereas
    // the raw pointer would dangle.
    const engine::Ref<CharacterGhost> handle(ghost);
    CharacterGhost::EvaporationData data;
    data.duration = 2.0f;
    data.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    data.scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    ghost->Evaporate(data);
    Step(120, kDt);  // stage time stands still
    ASSERT_TRUE(handle.Get());
    Jump(0.5f);
    // Forward and back by 0.5 s add up to 1 s of movement instead of cancelling out. That is half
    // of the 2 s duration, so the alpha is 0.5 and the scale curve gives 0.75, which turns her
    // scale of 2 into 1.5.
    Jump(-0.5f);
    ASSERT_TRUE(handle.Get());
    EXPECT_NEAR(handle->GetMaterial()->GetColor(ColourId()).a, 0.5f, 1e-4f);
    EXPECT_LT(engine::Distance(handle->GetTransform()->GetLocalScale(), Vector3(1.5f)), 1e-4f);
    // The third jump brings the total to 2 s, the full duration, and the frames after it let the
    // object be destroyed.
    Jump(1.0f);
    Step(2, kDt);
    EXPECT_FALSE(handle.Get());
}

TEST_F(CharacterFadingTest, AMirrorTakesTheCharactersPlacement)
{
    auto* mirror = engine::GameObject::Create("Mirror")->AddComponent<MirrorCharacterTransform>();
    odileObject->GetTransform()->SetRotation(engine::QuaternionAngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
    Step(1, kDt);
    // The test never assigns a character, so the mirror has found Odile by itself.
    EXPECT_EQ(mirror->character.Get(), odile);
    EXPECT_EQ(mirror->GetTransform()->GetPosition(), Vector3(3.0f, 0.0f, 1.0f));
    EXPECT_LT(
        engine::Angle(mirror->GetTransform()->GetRotation(), odileObject->GetTransform()->GetRotation()),
        1e-3f);
    EXPECT_LT(engine::Distance(mirror->GetTransform()->GetLocalScale(), Vector3(2.0f)), 1e-5f);
}

TEST_F(CharacterFadingTest, BigHairGrowsTheBoneWhileOnAndPutsItBackWhenSwitchedOff)
{
    engine::Transform* bone = engine::GameObject::Create("Hair", odileObject->GetTransform())->GetTransform();
    bone->SetLocalPosition({0.0f, 1.5f, 0.0f});
    auto* cheat = odileObject->AddComponent<BigHairCheat>();
    cheat->target.Reset(bone);
    cheat->addScale = Vector3(1.0f);
    cheat->offsetPosition = {0.0f, 0.2f, 0.0f};
    Step(1, kDt);
    EXPECT_EQ(bone->GetLocalScale(), Vector3(1.0f));
    BigHairCheat::SetEnableMassiveHair(true);
    EXPECT_EQ(bone->GetLocalScale(), Vector3(1.0f));  // waits for the late frame
    Step(1, kDt);
    // The added scale is a sum, 1 + 1 = 2, and the offset is added to the local position, 1.5 +
    // 0.2 = 1.7.
    EXPECT_EQ(bone->GetLocalScale(), Vector3(2.0f));
    EXPECT_LT(engine::Distance(bone->GetLocalPosition(), Vector3(0.0f, 1.7f, 0.0f)), 1e-6f);
    // Switching off restores the bone within the call itself, with no frame in between, unlike
    // switching on.
    BigHairCheat::SetEnableMassiveHair(false);
    EXPECT_EQ(bone->GetLocalScale(), Vector3(1.0f));
    EXPECT_EQ(bone->GetLocalPosition(), Vector3(0.0f, 1.5f, 0.0f));
}

}  // namespace
}  // namespace holms
