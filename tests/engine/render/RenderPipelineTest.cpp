/*
 * Renders whole frames and compares a log of callbacks, in order, with what is expected, along
 * with the blit records. Cameras go by rising depth. For each one the visible objects get their
 * will-render call, then the camera's own components get pre-render, and then the image stages
 * carry the picture from the camera's image to its output. The recorders share one log, which
 * SetUp empties so that calls from one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Serves in two places: on a camera's object it logs the pre-render and image calls, on a rendered
// object the will-render call. The tag tells the recorders apart in the shared log.
class Recorder : public Behaviour, public CameraCallbacks
{
public:
    void OnWillRenderObject(Camera& camera) override { Calls().push_back(tag + ":will:" + camera.GetName()); }
    void OnPreRender(Camera& camera) override
    {
        // A camera that is not the current one during its own pre-render changes the logged text,
        // so the comparison with the expected list fails.
        Calls().push_back(tag + ":pre:" + camera.GetName() +
                          (Camera::GetCurrent() == &camera ? "" : ":notcurrent"));
    }
    bool HasImageStage() const override { return imageStage; }
    void OnRenderImage(Camera& /*camera*/, RenderTexture& source, RenderTexture& destination) override
    {
        Calls().push_back(tag + ":image");
        // The stage itself has to fill the destination; this copy does so and leaves the blit
        // record that the test follows.
        Graphics::Blit(&source, &destination);
    }

    std::string tag;
    bool imageStage = false;
};

class RenderPipelineTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Calls().clear();
    }

    static Camera* MakeCamera(const char* name, float depth)
    {
        GameObject* object = GameObject::Create(name);
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
};

TEST_F(RenderPipelineTest, CamerasRunCullingPreRenderBuffersAndImageChainInOrder)
{
    // Created against the order of depth, so rendering in order of creation would fail the test.
    Camera* late = MakeCamera("Late", 1.0f);
    Camera* early = MakeCamera("Early", -1.0f);
    auto* first = early->GetGameObject()->AddComponent<Recorder>();
    first->tag = "a";
    first->imageStage = true;
    auto* second = early->GetGameObject()->AddComponent<Recorder>();
    second->tag = "b";
    second->imageStage = true;

    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<MeshRenderer>();
    rock->AddComponent<Recorder>()->tag = "rock";
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<MeshRenderer>()->SetVisible(false);
    hidden->AddComponent<Recorder>()->tag = "hidden";

    CommandBuffer buffer("Masks");
    early->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, &buffer);

    RenderPipeline::RenderFrame();
    const std::vector<std::string> expected = {"rock:will:Early", "a:pre:Early", "b:pre:Early",
                                               "a:image",         "b:image",     "rock:will:Late"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(buffer.GetExecutionCount(), 1);
    EXPECT_EQ(Camera::GetCurrent(), nullptr);

    const auto& blits = Graphics::GetBlitRecords();
    // Two stages on the early camera and one plain copy for the late one make three blits. The
    // early picture goes from the camera image to an in-between texture and from there to the
    // output, so the second stage does not write to the texture it reads.
    ASSERT_EQ(blits.size(), 3u);
    EXPECT_EQ(blits[0].source, RenderPipeline::GetCameraImage(*early));
    EXPECT_EQ(blits[1].source, blits[0].destination);
    EXPECT_NE(blits[1].destination, blits[0].destination);
    EXPECT_EQ(blits[1].destination, RenderPipeline::GetCameraOutput(*early));
    EXPECT_EQ(blits[2].source, RenderPipeline::GetCameraImage(*late)) << "a camera without stages copies";
    EXPECT_EQ(blits[2].destination, RenderPipeline::GetCameraOutput(*late));

    early->RemoveCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, &buffer);
    // A disabled recorder drops out of both pre-render and the image chain, and a disabled camera
    // is skipped with its culling calls.
    first->SetEnabled(false);
    late->SetEnabled(false);
    Calls().clear();
    RenderPipeline::RenderFrame();
    const std::vector<std::string> afterwards = {"rock:will:Early", "b:pre:Early", "b:image"};
    EXPECT_EQ(Calls(), afterwards);
    EXPECT_EQ(buffer.GetExecutionCount(), 1);
}

TEST_F(RenderPipelineTest, InstalledPipelineRendersEveryFrameAndFollowsTheCameraSize)
{
    Camera* camera = MakeCamera("Main", 0.0f);
    Screen::SetResolution(320, 200);
    RenderPipeline::Install();
    // The second Install must not add a second render per frame: the two steps below give 2 blits,
    // not 4.
    RenderPipeline::Install();
    Step(2);
    RenderPipeline::Uninstall();
    EXPECT_EQ(Graphics::GetBlitRecords().size(), 2u);
    ASSERT_NE(RenderPipeline::GetCameraImage(*camera), nullptr);
    EXPECT_EQ(RenderPipeline::GetCameraImage(*camera)->GetWidth(), 320);
    // The textures take their new size when the camera renders next, so a render has to come
    // before the width is read.
    Screen::SetResolution(640, 200);
    RenderPipeline::RenderCamera(*camera);
    EXPECT_EQ(RenderPipeline::GetCameraOutput(*camera)->GetWidth(), 640);
    Step();
    // Two blits come from the installed frames and one from the direct RenderCamera call; the last
    // step adds none.
    EXPECT_EQ(Graphics::GetBlitRecords().size(), 3u) << "uninstalled";
}

}  // namespace
