/*
 * Checks that the audio listener's object moves to the listener point of the most recently added
 * game camera. The manager does not move the object directly: it sets the target of a
 * MimicTransform, which copies the target's position. A change of camera therefore passes through
 * two stages, and the tests step frames to let both happen. A removed camera must be let go, and a
 * destroyed manager must stop setting targets.
 */
#include <gtest/gtest.h>

#include "audio/listeners/AudioListenerManager.h"
#include "camera/rig/GameCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stagetime/animation/MimicTransform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;
using holms::AudioListenerManager;
using holms::GameCamera;
using holms::MimicTransform;

namespace
{
class AudioListenerManagerTest : public EngineTest
{
protected:
    /// A game camera whose rig's listener point sits at `ears`.
    static GameCamera* Camera(const char* name, const Vector3& ears)
    {
        GameObject* rig = GameObject::Create(name);
        // The rig is inactive until its listener point is assigned, so the camera does not become
        // active without one.
        rig->SetActive(false);
        GameObject* point = GameObject::Create("Listener", rig->GetTransform());
        point->GetTransform()->SetPosition(ears);
        auto* camera = rig->AddComponent<GameCamera>();
        camera->_audioListener.Reset(point->GetTransform());
        rig->SetActive(true);
        return camera;
    }

    static Vector3 Heard(const AudioListenerManager* manager)
    {
        return manager->GetGameObject()->GetTransform()->GetPosition();
    }
};
}  // namespace

TEST_F(AudioListenerManagerTest, TheListenerFollowsTheLatestCameraAndLetsGoOfOneThatIsRemoved)
{
    auto* manager = GameObject::Create("Listener")->AddComponent<AudioListenerManager>();
    // Neither field was set by the test: the manager fills them itself, taking the listener from
    // its own object.
    ASSERT_NE(manager->audioListener.Get(), nullptr);
    ASSERT_NE(manager->mimicTransform.Get(), nullptr);
    EXPECT_EQ(manager->audioListener.Get(), manager->GetGameObject()->GetComponent<engine::AudioListener>());
    MimicTransform* mimic = manager->mimicTransform.Get();

    GameCamera* first = Camera("First", Vector3(1, 2, 3));
    Step();
    EXPECT_EQ(mimic->target.Get(), first->audioListener());
    // The first step is enough for the target to be set; the position is checked after a second,
    // which gives the mimic a frame to copy it.
    Step();
    EXPECT_EQ(Heard(manager), Vector3(1, 2, 3));

    first->audioListener()->SetPosition(Vector3(4, 2, 3));
    // The target is already in place, so one frame carries the new position across.
    Step();
    EXPECT_EQ(Heard(manager), Vector3(4, 2, 3));

    GameCamera* second = Camera("Second", Vector3(-5, 0, 0));
    Step(2);
    EXPECT_EQ(mimic->target.Get(), second->audioListener());
    EXPECT_EQ(Heard(manager), Vector3(-5, 0, 0));

    // Removing a camera the listener does not follow changes nothing; removing the followed one clears
    // the target and the listener stays where it was.
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(mimic->target.Get(), second->audioListener());
    engine::Object::Destroy(second->GetGameObject());
    Step(2);
    EXPECT_EQ(mimic->target.Get(), nullptr);
    EXPECT_EQ(Heard(manager), Vector3(-5, 0, 0));
}

TEST_F(AudioListenerManagerTest, SetFieldsAreKeptAndADestroyedManagerNoLongerFollows)
{
    // The mimic lives on a separate object so that it outlasts the manager, and its target can
    // still be read after the manager is destroyed.
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* mimic = elsewhere->AddComponent<MimicTransform>();
    GameObject* object = GameObject::Create("Listener");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioListenerManager>();
    manager->mimicTransform.Reset(mimic);
    object->SetActive(true);
    EXPECT_EQ(manager->mimicTransform.Get(), mimic);
    // A mimic assigned before activation is kept, and the manager adds no second one to its own
    // object.
    EXPECT_EQ(object->GetComponent<MimicTransform>(), nullptr);

    engine::Object::Destroy(object);
    Step();
    // This camera arrives after the manager has gone. If the manager were still listening for
    // cameras, the surviving mimic would be given a target.
    Camera("Camera", Vector3(1, 0, 0));
    Step();
    EXPECT_EQ(mimic->target.Get(), nullptr);
}
