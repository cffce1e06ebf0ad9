/*
 * These tests run a camera's stencil system through whole frames and inspect the command buffer it
 * records. Targets gather the renderers on their object, and optionally its children, and each
 * group entry on the camera draws the matching ones into its own mask texture, blurs a smaller
 * copy and writes that back. The fixture installs the render pipeline, builds cameras, meshes and
 * targets, and filters out the draw commands. Results are read after a step because the buffer is
 * filled during the frame. Other cases cover culling, resource replacement, clean-up, unsupported
 * platforms and the debug view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "rendering/quality/ResolutionScale.h"
#include "rendering/stencil/ShaderPropertyID.h"
#include "rendering/stencil/StencilBlocker.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Camera;
using engine::CommandBuffer;
using engine::GameObject;
using engine::LogLevel;
using engine::Material;
using engine::MeshRenderer;
using engine::Shader;
using engine::test::LogCapture;
using Kind = engine::CommandBuffer::Kind;
using holms::StencilSystem::ShaderPropertyID;
using holms::StencilSystem::StencilBlocker;
using holms::StencilSystem::StencilGroup;
using holms::StencilSystem::StencilGroupRenderer;
using holms::StencilSystem::StencilRenderer;
using holms::StencilSystem::StencilSystemRenderer;
using holms::StencilSystem::StencilTarget;

namespace
{
// Shared set-up for the stencil tests. Every mesh from the helper uses one opaque material, so a
// test that needs transparent slots brings its own materials.
class StencilSystemTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RenderPipeline::Install();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the pipeline was installed on top of the engine
        // set-up, so it goes first.
        engine::RenderPipeline::Uninstall();
        EngineTest::TearDown();
    }

    /// A camera carrying a stencil renderer with one group entry per given group.
    StencilSystemRenderer* MakeCamera(std::vector<StencilGroup> groups, int width = 800, int height = 400)
    {
        GameObject* object = GameObject::Create("StencilCamera");
        // Kept inactive until the group entries exist, because the system sets up its groups when
        // it becomes active.
        object->SetActive(false);
        camera = object->AddComponent<Camera>();
        // The camera takes its size from the screen, so this also fixes the size of the masks, 800
        // x 400 by default.
        engine::Screen::SetResolution(width, height);
        auto* system = object->AddComponent<StencilSystemRenderer>();
        for (StencilGroup group : groups)
        {
            StencilGroupRenderer entry;
            entry.group = group;
            // The entry is moved into the list, so tests reach it through the system's own list
            // and not through a copy.
            system->groupRenderers.push_back(std::move(entry));
        }
        object->SetActive(true);
        return system;
    }

    MeshRenderer* MakeMesh(const char* name, engine::Transform* parent = nullptr)
    {
        GameObject* object = GameObject::Create(name, parent);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&sharedOpaque());
        return renderer;
    }

    static StencilTarget* MakeTarget(GameObject* object, StencilGroup groups, bool children = false)
    {
        auto* target = object->AddComponent<StencilTarget>();
        target->stencilGroups = groups;
        target->stencilChildren = children;
        return target;
    }

    Material& sharedOpaque() { return rockMaterial; }

    // Returns one element per draw command, in recorded order. A renderer drawn into two masks
    // appears twice, which lets tests count draws by the size of the result.
    static std::vector<const engine::Renderer*> DrawnRenderers(const CommandBuffer& buffer)
    {
        std::vector<const engine::Renderer*> drawn;
        for (const CommandBuffer::Command& command : buffer.GetCommands())
        {
            if (command.kind == Kind::DrawRenderer)
                drawn.push_back(command.renderer.Get());
        }
        return drawn;
    }

    // Owned by the fixture, so the pointer handed to the renderers stays valid after the helper
    // returns.
    Material rockMaterial{"Level/Rock"};
    // The camera made last by MakeCamera, null until then.
    Camera* camera = nullptr;
};

TEST_F(StencilSystemTest, FrameClearsDrawsBlursAndWritesBackTheMask)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    MeshRenderer* rock = MakeMesh("Rock");
    StencilTarget* target = MakeTarget(rock->GetGameObject(), StencilGroup::Stencil0);
    // Two frames show that the buffer is recorded anew each time: it has run twice, yet the list
    // below holds the commands of a single frame.
    Step(2);

    const StencilGroupRenderer& group = system->groupRenderers[0];
    engine::RenderTexture* mask = group.GetStencilBuffer();
    ASSERT_NE(mask, nullptr);
    // The mask is published as a global texture under the group's name, so that other shaders can
    // sample it.
    EXPECT_EQ(Shader::GetGlobalTexture("_Stencil0"), mask);
    EXPECT_EQ(mask->GetName(), "_Stencil0");
    EXPECT_EQ(mask->GetWidth(), 800);
    EXPECT_EQ(mask->GetDepth(), 24);
    EXPECT_EQ(mask->GetFormat(), engine::RenderTextureFormat::RFloat);
    EXPECT_EQ(mask->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(mask->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(group.GetCompMaterial()->GetTexture(ShaderPropertyID::Get()._StencilSystemBuffer), mask);
    EXPECT_TRUE(camera->depthTextureMode & engine::DepthTextureDepth);

    const CommandBuffer* buffer = system->GetRenderBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->name, "StencilSystem");
    EXPECT_EQ(buffer->GetExecutionCount(), 2);
    const ShaderPropertyID& ids = ShaderPropertyID::Get();
    const std::vector<CommandBuffer::Command>& commands = buffer->GetCommands();
    // The order is: bind and clear the mask, draw the target, take two temporary textures, copy
    // the mask down into the first, run two blur passes that each set a value and then blit, copy
    // the result back, and release both temporaries.
    const std::vector<Kind> expected = {Kind::SetRenderTarget,
                                        Kind::ClearRenderTarget,
                                        Kind::DrawRenderer,
                                        Kind::GetTemporaryRT,
                                        Kind::GetTemporaryRT,
                                        Kind::Blit,
                                        Kind::SetGlobalFloat,
                                        Kind::Blit,
                                        Kind::SetGlobalFloat,
                                        Kind::Blit,
                                        Kind::Blit,
                                        Kind::ReleaseTemporaryRT,
                                        Kind::ReleaseTemporaryRT};
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(commands[i].kind, expected[i]) << "command " << i;

    EXPECT_EQ(commands[0].target.texture.Get(), mask);
    EXPECT_TRUE(commands[1].clearColor && commands[1].clearDepth);
    EXPECT_EQ(commands[2].renderer.Get(), rock);
    // The draw uses the target's own mask material in place of the rock material.
    EXPECT_EQ(commands[2].material.Get(), target->GetOpaqueMaterial());
    EXPECT_EQ(commands[3].nameId, ids._Stencil0Blur1);
    // The default downsample factor is 4, so the 800 x 400 mask is blurred at 200 x 100. Bilinear
    // filtering smooths the scaling, while the mask itself uses point sampling.
    EXPECT_EQ(commands[3].width, 200);
    EXPECT_EQ(commands[3].height, 100);
    EXPECT_EQ(commands[3].filter, engine::FilterMode::Bilinear);
    EXPECT_EQ(commands[4].nameId, ids._Stencil0Blur2);
    EXPECT_EQ(commands[5].source.texture.Get(), mask);
    EXPECT_EQ(commands[5].target.nameId, ids._Stencil0Blur1);
    // The value grows by 0.25 from one pass to the next: 0.65 here, 0.9 for the second.
    EXPECT_FLOAT_EQ(commands[6].value, 0.65f);
    EXPECT_EQ(commands[7].source.nameId, ids._Stencil0Blur1);
    EXPECT_EQ(commands[7].target.nameId, ids._Stencil0Blur2);
    EXPECT_EQ(commands[7].material.Get(), group.GetBlurMaterial());
    EXPECT_FLOAT_EQ(commands[8].value, 0.9f);
    // The passes alternate between the two temporaries because a blit cannot read the texture it
    // writes. After two passes the result is back in the first one.
    EXPECT_EQ(commands[9].source.nameId, ids._Stencil0Blur2);
    EXPECT_EQ(commands[9].target.nameId, ids._Stencil0Blur1);
    EXPECT_EQ(commands[10].source.nameId, ids._Stencil0Blur1);
    EXPECT_EQ(commands[10].target.texture.Get(), mask);
    // No material means a plain copy; the cut option replaces it with the cut material.
    EXPECT_EQ(commands[10].material.Get(), nullptr);
}

TEST_F(StencilSystemTest, BlurResultIsWrittenBackFromTheBufferTheLastPassWrote)
{
    struct Case
    {
        int iterations;
        bool cut;
        bool resultInSecond;
    };
    // The downsampled mask begins in the first temporary and each pass moves it to the other one.
    // An even number of passes, zero included, therefore ends in the first and an odd number in
    // the second. Cut is set for 2 and 3 so that it is seen with both outcomes.
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "iterations " << c.iterations << " cut " << c.cut);
        // Clears away the previous case's camera, so that one stencil system is left to record.
        ResetWorld();
        StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil1});
        system->groupRenderers[0].SetIterations(c.iterations);
        system->groupRenderers[0]._cutStencilFromBlur = c.cut;
        Step();
        const std::vector<CommandBuffer::Command>& commands = system->GetRenderBuffer()->GetCommands();
        int blurPasses = 0;
        for (const CommandBuffer::Command& command : commands)
            blurPasses += command.kind == Kind::SetGlobalFloat;
        EXPECT_EQ(blurPasses, c.iterations);
        // The last two commands release the temporaries, which puts the write-back third from the
        // end whatever the number of passes.
        const CommandBuffer::Command& writeBack = commands[commands.size() - 3];
        ASSERT_EQ(writeBack.kind, Kind::Blit);
        const ShaderPropertyID& ids = ShaderPropertyID::Get();
        EXPECT_EQ(writeBack.source.nameId, c.resultInSecond ? ids._Stencil1Blur2 : ids._Stencil1Blur1);
        EXPECT_EQ(writeBack.target.texture.Get(), system->groupRenderers[0].GetStencilBuffer());
        EXPECT_EQ(writeBack.material.Get(), c.cut ? StencilSystemRenderer::cutMaterial() : nullptr);
    }
}

TEST_F(StencilSystemTest, TargetModeFollowsItsGroupsSeeThroughAndOccluder)
{
    struct Case
    {
        StencilGroup groups;
        bool seeThrough;
        bool occluder;
        StencilGroup asked;
        StencilTarget::Mode mode;
    };
    // Groups are bit flags, so one target can belong to several at once.
    const StencilGroup both = StencilGroup::Stencil0 | StencilGroup::Stencil2;
    // A target that has the asked group is drawn as Stencil, or as StencilSeeThrough when that
    // flag is set. Outside its groups it takes part only if it is both occluder and see-through;
    // either flag alone gives None. The last row shows that asking for no group counts as a match.
    const Case cases[] = {
        {both, false, false, StencilGroup::Stencil0, StencilTarget::Mode::Stencil},
        {both, false, false, StencilGroup::Stencil2, StencilTarget::Mode::Stencil},
        {both, true, false, StencilGroup::Stencil2, StencilTarget::Mode::StencilSeeThrough},
        {both, false, false, StencilGroup::Stencil1, StencilTarget::Mode::None},
        {both, true, false, StencilGroup::Stencil1, StencilTarget::Mode::None},
        {both, false, true, StencilGroup::Stencil1, StencilTarget::Mode::None},
        {both, true, true, StencilGroup::Stencil1, StencilTarget::Mode::OccluderSeeThrough},
        {StencilGroup::Stencil3, false, false, StencilGroup::StencilNone, StencilTarget::Mode::Stencil},
    };
    GameObject* object = GameObject::Create("Target");
    auto* target = object->AddComponent<StencilTarget>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "asked " << static_cast<int>(c.asked) << " seeThrough "
                                        << c.seeThrough << " occluder " << c.occluder);
        target->stencilGroups = c.groups;
        target->seeThrough = c.seeThrough;
        target->occluder = c.occluder;
        EXPECT_EQ(target->GetMode(c.asked), c.mode);
    }
}

TEST_F(StencilSystemTest, TargetInTwoGroupsIsDrawnIntoBothMasksAndOccludesOnlyWhenSeeThrough)
{
    // The camera also renders group 1, which the target does not belong to. That mask is where its
    // role as an occluder would show.
    StencilSystemRenderer* system =
        MakeCamera({StencilGroup::Stencil0, StencilGroup::Stencil1, StencilGroup::Stencil2});
    MeshRenderer* rock = MakeMesh("Rock");
    StencilTarget* target =
        MakeTarget(rock->GetGameObject(), StencilGroup::Stencil0 | StencilGroup::Stencil2);
    Step(2);
    EXPECT_EQ(DrawnRenderers(*system->GetRenderBuffer()).size(), 2u);

    // The flag alone adds nothing to group 1, so the count stays at one draw each for groups 0 and
    // 2.
    target->occluder = true;
    Step();
    EXPECT_EQ(DrawnRenderers(*system->GetRenderBuffer()).size(), 2u) << "an occluder that is not see-through";

    // With both flags the target is also drawn into group 1, which makes three draws.
    target->seeThrough = true;
    Step();
    EXPECT_EQ(DrawnRenderers(*system->GetRenderBuffer()).size(), 3u);
    EXPECT_TRUE(target->GetOpaqueMaterial()->IsKeywordEnabled("SEE_THROUGH"));
}

TEST_F(StencilSystemTest, CulledRenderersStayOutOfTheMaskUnlessForced)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    MeshRenderer* rock = MakeMesh("Rock");
    StencilTarget* target = MakeTarget(rock->GetGameObject(), StencilGroup::Stencil0);
    // Hidden from the camera, as a culled renderer is; the target still holds it, but it must not
    // be drawn.
    rock->SetVisible(false);
    Step(2);
    EXPECT_TRUE(DrawnRenderers(*system->GetRenderBuffer()).empty());

    // Skips the visibility condition, so the renderer is drawn although it is still hidden.
    target->forceRender = true;
    Step();
    EXPECT_EQ(DrawnRenderers(*system->GetRenderBuffer()).size(), 1u);

    // With forcing off again, the draw has to come from visibility alone.
    target->forceRender = false;
    rock->SetVisible(true);
    Step();
    EXPECT_EQ(DrawnRenderers(*system->GetRenderBuffer()).size(), 1u);
    // The camera that saw the renderer is remembered for one frame only. If it were kept, a
    // renderer culled later would still count as seen.
    EXPECT_EQ(rock->GetGameObject()->GetComponent<StencilRenderer>()->GetLastCamera(), nullptr)
        << "cleared at the end of the frame";
}

TEST_F(StencilSystemTest, ChildSearchStopsAtBlockersAndNestedTargets)
{
    MakeCamera({StencilGroup::Stencil0});
    GameObject* root = GameObject::Create("Root");
    MeshRenderer* own = root->AddComponent<MeshRenderer>();
    own->SetSharedMaterial(&sharedOpaque());
    MeshRenderer* child = MakeMesh("Child", root->GetTransform());
    MeshRenderer* inactive = MakeMesh("Inactive", root->GetTransform());
    inactive->GetGameObject()->SetActive(false);
    MeshRenderer* blocked = MakeMesh("Blocked", root->GetTransform());
    // A blocker excludes its own object as well as everything below it, so neither this mesh nor
    // its child may be collected.
    blocked->GetGameObject()->AddComponent<StencilBlocker>();
    MeshRenderer* belowBlocked = MakeMesh("BelowBlocked", blocked->GetGameObject()->GetTransform());
    MeshRenderer* nested = MakeMesh("Nested", root->GetTransform());
    // A nested target looks after its own renderers, so the outer search must leave this one out.
    MakeTarget(nested->GetGameObject(), StencilGroup::Stencil1);
    // Added once the hierarchy is complete, so that the search finds the blocker and the nested
    // target in place.
    StencilTarget* target = MakeTarget(root, StencilGroup::Stencil0, true);
    Step();

    std::vector<const engine::Renderer*> collected;
    for (const auto& renderer : target->GetStencilRenderers())
        collected.push_back(renderer->GetComponent<engine::Renderer>());
    // The root's own renderer comes first, then its children in order. The inactive child is
    // included, so it needs no new search when it is switched on later.
    const std::vector<const engine::Renderer*> expected = {own, child, inactive};
    EXPECT_EQ(collected, expected);
    (void)belowBlocked;

    target->stencilChildren = false;
    Step();
    ASSERT_EQ(target->GetStencilRenderers().size(), 1u);
    // The list has already shrunk, but the hidden component on the child is removed by a deferred
    // destroy, so another frame passes before looking for it.
    Step();
    EXPECT_EQ(child->GetGameObject()->GetComponent<StencilRenderer>(), nullptr)
        << "a renderer let go of removes its hidden component at the end of the frame";
}

TEST_F(StencilSystemTest, TransparentSlotsGetTheirOwnMaskMaterial)
{
    MakeCamera({StencilGroup::Stencil0});
    const ShaderPropertyID& ids = ShaderPropertyID::Get();
    engine::Texture leaves("Leaves");
    Material cutout("Level/Leaves");
    // The RenderType tag marks a slot as transparent. The rock material has no such tag and counts
    // as opaque.
    cutout.SetTag("RenderType", "TransparentCutout");
    cutout.SetTexture(ids._MainTex, &leaves);
    cutout.SetTextureScale(ids._MainTex, {2.0f, 3.0f});
    cutout.SetFloat(ids._Cutoff, 0.3f);
    Material glass("Level/Glass");
    glass.SetTag("RenderType", "Transparent");

    GameObject* object = GameObject::Create("Tree");
    auto* mesh = object->AddComponent<MeshRenderer>();
    // Three slots: opaque, empty and cutout. The empty one gets no record, but the cutout must
    // keep slot number 2, or its mask would be drawn with the wrong submesh.
    mesh->SetSharedMaterials(
        {engine::Ref<Material>(&sharedOpaque()), engine::Ref<Material>(), engine::Ref<Material>(&cutout)});
    GameObject* spriteObject = GameObject::Create("Sprite", object->GetTransform());
    auto* sprite = spriteObject->AddComponent<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(&glass);
    StencilTarget* target = MakeTarget(object, StencilGroup::Stencil0, true);
    Step();

    const auto& records = object->GetComponent<StencilRenderer>()->GetData();
    ASSERT_EQ(records.size(), 2u);
    // Opaque slots share the target's one material; a transparent slot needs its own, because it
    // carries that slot's texture and cutoff.
    EXPECT_EQ(records[0].material.Get(), target->GetOpaqueMaterial());
    EXPECT_FALSE(records[0].transparent);
    EXPECT_EQ(records[1].submeshIndex, 2);
    ASSERT_TRUE(records[1].transparent);
    const Material* leafMask = records[1].material.Get();
    EXPECT_EQ(leafMask->GetShaderName(), "Hidden/StencilSystem/Transparent");
    // Texture, scale and cutoff are copied from the source material, so that the mask has the same
    // holes as the visible leaves.
    EXPECT_EQ(leafMask->GetTexture(ids._MainTex), &leaves);
    EXPECT_EQ(leafMask->GetTextureScale(ids._MainTex), engine::Vector2(2.0f, 3.0f));
    EXPECT_FLOAT_EQ(leafMask->GetFloat(ids._Cutoff), 0.3f);
    EXPECT_FALSE(leafMask->HasProperty(ids._Cull));

    const auto& spriteRecords = spriteObject->GetComponent<StencilRenderer>()->GetData();
    ASSERT_EQ(spriteRecords.size(), 1u);
    // The glass material sets no cutoff, so the mask falls back to 0.5.
    EXPECT_FLOAT_EQ(spriteRecords[0].material->GetFloat(ids._Cutoff), 0.5f);
    EXPECT_TRUE(spriteRecords[0].material->HasProperty(ids._Cull));
    // Cull is written for the sprite and set to 0, which turns culling off, as a flipped sprite
    // shows its back face. The mesh's mask material above does not have the property.
    EXPECT_FLOAT_EQ(spriteRecords[0].material->GetFloat(ids._Cull), 0.0f);

    target->seeThrough = true;
    Step();
    // The pointer was taken before the flag changed, so the keyword must be switched on the
    // existing materials and not just on newly made ones.
    EXPECT_TRUE(leafMask->IsKeywordEnabled("SEE_THROUGH"));
    EXPECT_TRUE(target->GetOpaqueMaterial()->IsKeywordEnabled("SEE_THROUGH"));
}

TEST_F(StencilSystemTest, DestroyedRendererIsDroppedAndItsHiddenComponentGoes)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    MeshRenderer* rock = MakeMesh("Rock");
    GameObject* object = rock->GetGameObject();
    StencilTarget* target = MakeTarget(object, StencilGroup::Stencil0);
    // Lets the renderer be collected and drawn first, so that there is something to drop.
    Step(2);
    // Only the renderer is destroyed. Its object lives on, so the hidden component would remain
    // there if the target did not remove it.
    engine::Object::Destroy(rock);
    Step();  // the renderer goes at the end of this frame
    Step();
    EXPECT_TRUE(target->GetStencilRenderers().empty());
    EXPECT_TRUE(DrawnRenderers(*system->GetRenderBuffer()).empty());
    EXPECT_EQ(object->GetComponent<StencilRenderer>(), nullptr)
        << "gone at the end of the frame that dropped it";
}

TEST_F(StencilSystemTest, UnsupportedPlatformDisablesTheSystem)
{
    // Both failures are set before the camera is made, since support is checked as the system
    // comes up. Each one must get its own error, so the first must not end the check.
    Shader::SetSupported("Hidden/StencilSystem/Cut", false);
    engine::RenderTexture::SetFormatSupported(engine::RenderTextureFormat::RFloat, false);
    LogCapture log;
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    Step();
    EXPECT_FALSE(system->GetEnabled());
    EXPECT_FALSE(StencilSystemRenderer::IsUsingCamera(camera));
    // Nothing may be published when the system refuses to run; the name is unknown, not merely
    // bound to null.
    EXPECT_FALSE(Shader::HasGlobal("_Stencil0"));
    EXPECT_TRUE(camera->GetCommandBuffers(engine::CameraEvent::BeforeImageEffectsOpaque).empty());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "StencilSystem : RenderTextureFormat.RFloat is not supported on this platform!"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "StencilSystem : Shader 'Hidden/StencilSystem/Cut' is not supported on this platform!"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Stencil System has been disabled"));
}

TEST_F(StencilSystemTest, DisablingDetachesTheBufferAndReleasesTheMask)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    Step();
    EXPECT_TRUE(StencilSystemRenderer::IsUsingCamera(camera));
    // Clean-up happens inside this call: the checks below run without another frame.
    system->SetEnabled(false);
    EXPECT_FALSE(StencilSystemRenderer::IsUsingCamera(camera));
    EXPECT_EQ(system->groupRenderers[0].GetStencilBuffer(), nullptr);
    EXPECT_TRUE(camera->GetCommandBuffers(engine::CameraEvent::BeforeImageEffectsOpaque).empty());
    // The global is reset together with the mask, so that no shader goes on sampling a released
    // texture.
    EXPECT_EQ(Shader::GetGlobalTexture("_Stencil0"), nullptr);
}

TEST_F(StencilSystemTest, MaskTextureIsReplacedOnlyWhenTheCameraSizeOrSamplesChange)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil3});
    StencilGroupRenderer& group = system->groupRenderers[0];
    Step();
    // Identifiers are compared and not addresses, because a new texture could be allocated where
    // the old one was.
    const engine::ObjectId first = group.GetStencilBuffer()->GetObjectId();
    Step();
    EXPECT_EQ(group.GetStencilBuffer()->GetObjectId(), first);

    // Only the width changes, which must be enough to replace the mask.
    engine::Screen::SetResolution(640, 400);
    Step();
    EXPECT_NE(group.GetStencilBuffer()->GetObjectId(), first);
    EXPECT_EQ(group.GetStencilBuffer()->GetWidth(), 640);
    // The scene has no target and so no draw command, which makes index 3 the second temporary
    // texture. Its width is 640 / 4 = 160.
    EXPECT_EQ(system->GetRenderBuffer()->GetCommands()[3].width, 160);

    const engine::ObjectId second = group.GetStencilBuffer()->GetObjectId();
    // The sample count is fixed when a texture is created, so the mask must be made again although
    // its size is unchanged.
    group.SetAntiAliasing(holms::StencilSystem::AntiAliasing::MSAA4x);
    Step();
    EXPECT_NE(group.GetStencilBuffer()->GetObjectId(), second);
    EXPECT_EQ(group.GetStencilBuffer()->antiAliasing, 4);
}

TEST_F(StencilSystemTest, PlatformScalingTakesFactorAndPassesFromTheActiveResolution)
{
    holms::ResolutionScale::ResolutionScaleData data = holms::ResolutionScale::DefaultData;
    data.bDownsample = 2;
    data.bIterations = 3;
    holms::ResolutionScale::SetActiveData(data);
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    // With this on, the getters return the factor and passes of the active resolution data and not
    // the group's own values.
    system->groupRenderers[0].usePlatformScaling = true;
    Step();
    EXPECT_EQ(system->groupRenderers[0].GetDownsampleFactor(), 2);
    EXPECT_EQ(system->groupRenderers[0].GetIterations(), 3);
    // 800 / 2 = 400. Both temporaries have the same size, so it does not matter which one this
    // index finds.
    EXPECT_EQ(system->GetRenderBuffer()->GetCommands()[3].width, 400);

    // The new data is picked up in the next frame without recreating the camera. Zero must never
    // be used as a divisor, so it counts as full size.
    data.bDownsample = 0;
    holms::ResolutionScale::SetActiveData(data);
    Step();
    EXPECT_EQ(system->GetRenderBuffer()->GetCommands()[3].width, 800) << "a zero factor blurs at full size";
}

TEST_F(StencilSystemTest, DownsampleFactorAcceptsOnlyPowersOfTwo)
{
    struct Case
    {
        int value;
        int stored;
        bool warned;
    };
    // Zero, negative numbers and 3 are refused with a warning and leave the factor at 4. One is
    // accepted as a power of two and means no reduction.
    const Case cases[] = {{8, 8, false}, {0, 4, true},  {3, 4, true},
                          {-2, 4, true}, {4, 4, false}, {1, 1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        // A new capture for each case, so that a warning from an earlier value cannot be counted
        // again.
        LogCapture log;
        StencilGroupRenderer group;
        group.SetDownsampleFactor(c.value);
        EXPECT_EQ(group.GetDownsampleFactor(), c.stored);
        EXPECT_EQ(log.Contains(LogLevel::Warning,
                               "StencilSystem : Prevented attempt to set incorrect downsample factor value."),
                  c.warned);
    }
}

TEST_F(StencilSystemTest, BlurSettingsReachTheGroupsOwnMaterial)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0});
    StencilGroupRenderer& group = system->groupRenderers[0];
    const Material* blur = group.GetBlurMaterial();
    ASSERT_NE(blur, nullptr);
    // Each group has its own blur material and not the shared one; otherwise one group's settings
    // would change the blur of another.
    EXPECT_NE(blur, StencilSystemRenderer::GetSharedMaterial(StencilSystemRenderer::BLUR));
    EXPECT_FLOAT_EQ(blur->GetFloat(ShaderPropertyID::Get()._Intensity), 0.3f);
    // With neither keyword on, the shader uses the remaining blur direction setting, which is the
    // default.
    EXPECT_FALSE(blur->IsKeywordEnabled("STRAIGHT_DIRECTIONS"));
    EXPECT_FALSE(blur->IsKeywordEnabled("ALL_DIRECTIONS"));

    // The setters write to the existing material at once, with no frame needed. The direction
    // keywords exclude each other, so choosing one must also switch the other off.
    group.SetBlurDirections(holms::BlurDirections::All);
    group.SetBlurIntensity(0.8f);
    EXPECT_TRUE(blur->IsKeywordEnabled("ALL_DIRECTIONS"));
    EXPECT_FALSE(blur->IsKeywordEnabled("STRAIGHT_DIRECTIONS"));
    EXPECT_FLOAT_EQ(blur->GetFloat(ShaderPropertyID::Get()._Intensity), 0.8f);
    group.SetBlurDirections(holms::BlurDirections::Straight);
    EXPECT_TRUE(blur->IsKeywordEnabled("STRAIGHT_DIRECTIONS"));
    EXPECT_FALSE(blur->IsKeywordEnabled("ALL_DIRECTIONS"));
}

TEST_F(StencilSystemTest, UnsupportedGroupLogsAndHasNoNames)
{
    LogCapture log;
    EXPECT_EQ(StencilSystemRenderer::GetStencilTextureName(StencilGroup::StencilNone), "");
    // The blur names exist for single groups only. Groups 0 and 1 have the bits 1 and 2, so the
    // combined value in the log is 3, and the returned id is 0.
    EXPECT_EQ(ShaderPropertyID::Get().GetBlur1(StencilGroup::Stencil0 | StencilGroup::Stencil1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stencil Group 0 is unsupported"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stencil Group 3 is unsupported"));
    EXPECT_EQ(StencilSystemRenderer::GetStencilTextureName(StencilGroup::Stencil2), "_Stencil2");
}

TEST_F(StencilSystemTest, DebugViewCompositesEveryMaskOverThePicture)
{
    StencilSystemRenderer* system = MakeCamera({StencilGroup::Stencil0, StencilGroup::Stencil1});
    system->_debugRenderStencil = true;
    // Drops blits recorded earlier, so that the count below covers a single frame.
    engine::Graphics::ClearRecords();
    Step();
    const auto& blits = engine::Graphics::GetBlitRecords();
    ASSERT_EQ(blits.size(), 2u);
    // The blits form a chain: the first reads the camera image and the second reads what the first
    // wrote. Each uses its own group's composite material, so both masks end up over the picture.
    EXPECT_EQ(blits[0].source, engine::RenderPipeline::GetCameraImage(*camera));
    EXPECT_EQ(blits[0].material, system->groupRenderers[0].GetCompMaterial());
    EXPECT_EQ(blits[1].source, blits[0].destination);
    EXPECT_EQ(blits[1].material, system->groupRenderers[1].GetCompMaterial());

    system->_debugRenderStencil = false;
    engine::Graphics::ClearRecords();
    Step();
    // With the debug view off, the picture still has to be passed on, so one plain copy without a
    // material remains.
    ASSERT_EQ(engine::Graphics::GetBlitRecords().size(), 1u);
    EXPECT_EQ(engine::Graphics::GetBlitRecords()[0].material, nullptr);
}

}  // namespace
