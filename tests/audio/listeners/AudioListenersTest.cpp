/*
 * Exercises two components that hand the role of active listener from one AudioListener to
 * another. A registered listener disables the one that was current before it and enables that one
 * again when it is destroyed. A scene listener disables the last one and takes its place, but only
 * if its own object carries an AudioListener. The tests create, activate and destroy these
 * components, then read GetEnabled and the static current() or last().
 */
#include <gtest/gtest.h>

#include "audio/listeners/RegisteredAudioListener.h"
#include "audio/listeners/SceneAudioListener.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::AudioListener;
using holms::RegisteredAudioListener;
using holms::SceneAudioListener;

namespace
{
class AudioListenersTest : public EngineTest
{
protected:
    // The object stays inactive while `mine` is filled, so the component is activated with its
    // listener already in place.
    RegisteredAudioListener* Register(AudioListener* listener)
    {
        engine::GameObject* object = engine::GameObject::Create("Registered");
        object->SetActive(false);
        auto* registered = object->AddComponent<RegisteredAudioListener>();
        registered->mine.Reset(listener);
        object->SetActive(true);
        return registered;
    }

    static AudioListener* NewListener()
    {
        return engine::GameObject::Create("Ears")->AddComponent<AudioListener>();
    }
};
}  // namespace

TEST_F(AudioListenersTest, ARegisteredListenerTakesOverAndGivesBackOnlyTheOneBeforeIt)
{
    AudioListener* a = NewListener();
    AudioListener* b = NewListener();
    AudioListener* c = NewListener();
    // Starts disabled, so the later check proves that registering is what switched it on.
    b->SetEnabled(false);
    Register(a);
    RegisteredAudioListener* second = Register(b);
    EXPECT_FALSE(a->GetEnabled());
    EXPECT_TRUE(b->GetEnabled());
    RegisteredAudioListener* third = Register(c);
    EXPECT_FALSE(b->GetEnabled());
    EXPECT_EQ(RegisteredAudioListener::current(), c);

    engine::Object::Destroy(third->GetGameObject());
    Step();
    EXPECT_TRUE(b->GetEnabled());
    EXPECT_FALSE(c->GetEnabled());
    // The stack is one deep: destroying the second brings itself back, not the first.
    engine::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_FALSE(a->GetEnabled());
    EXPECT_TRUE(b->GetEnabled());
}

TEST_F(AudioListenersTest, ASceneListenerReplacesTheLastOnlyWhenItHasAListenerOfItsOwn)
{
    engine::GameObject* first = engine::GameObject::Create("First");
    AudioListener* firstEars = first->AddComponent<AudioListener>();
    first->AddComponent<SceneAudioListener>();
    EXPECT_EQ(SceneAudioListener::last(), firstEars);

    // This object has no AudioListener, so the first scene's listener must stay enabled and last()
    // must not move.
    engine::GameObject::Create("Deaf")->AddComponent<SceneAudioListener>();
    EXPECT_TRUE(firstEars->GetEnabled());
    EXPECT_EQ(SceneAudioListener::last(), firstEars);

    engine::GameObject* second = engine::GameObject::Create("Second");
    AudioListener* secondEars = second->AddComponent<AudioListener>();
    second->AddComponent<SceneAudioListener>();
    EXPECT_FALSE(firstEars->GetEnabled());
    EXPECT_EQ(SceneAudioListener::last(), secondEars);
}
