#pragma once

// Component and data-asset types that exist only for the content tests, with stored fields of every
// kind the content files hold, and the temporary content folders the tests write files into.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentFields.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace contenttest
{
/// Lifecycle calls of every test behaviour, as "Name.Call".
std::vector<std::string>& Calls();
std::vector<std::string> TakeCalls();

class TestSettings : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
        v("count", count);
        v("label", label);
        v("tint", tint);
        v("curve", curve);
        v("other", other);
        v("blueprint", blueprint);
        v("numbers", numbers);
    }
    void OnAfterDeserialize() { ++afterLoadCount; }

    float speed = 1.0f;
    int count = 0;
    std::string label;
    engine::Color tint = engine::Color::White();
    engine::AnimationCurve curve;
    engine::Ref<TestSettings> other;
    engine::Ref<engine::Blueprint> blueprint;
    std::vector<int> numbers;
    int afterLoadCount = 0;
};

/// Records its lifecycle; refers to other objects of its file and to assets.
class Mover : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
        v("direction", direction);
        v("target", target);
        v("partner", partner);
        v("anchor", anchor);
        v("watched", watched);
        v("settings", settings);
        v("spawn", spawn);
    }
    void OnBeforeSerialize() { ++beforeStoreCount; }
    void OnAfterDeserialize() { ++afterLoadCount; }

    void Awake() override;
    void Start() override;
    void Update() override {}
    void OnDestroy() override;

    float speed = 1.0f;
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> target;
    engine::Ref<Mover> partner;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<engine::Component>> watched;
    engine::Ref<TestSettings> settings;
    engine::Ref<engine::Blueprint> spawn;
    int beforeStoreCount = 0;
    int afterLoadCount = 0;
    /// Whether `partner` was resolvable when this woke (every object of a load exists by then).
    bool partnerPresentAtAwake = false;
};

/// A component that refers to parts of an audio mixer asset.
class MixerUser : public engine::Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("snapshot", snapshot);
        v("group", group);
    }

    engine::Ref<engine::AudioMixerSnapshot> snapshot;
    engine::Ref<engine::AudioMixerGroup> group;
};

enum class Pace
{
    Idle,
    Walk,
    Run,
};
ENUM_NAMES(Pace, Idle, Walk, Run)

/// A plain component (no lifecycle) with the engine's value kinds.
class Marker : public engine::Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("value", value);
        v("colour", colour);
        v("area", area);
        v("box", box);
        v("gradient", gradient);
        v("rotation", rotation);
        v("pace", pace);
    }

    int value = 0;
    engine::Color32 colour{255, 255, 255, 255};
    engine::Rect area;
    engine::Bounds box;
    engine::Gradient gradient;
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Pace pace = Pace::Idle;
};

/// Copies its blueprint when it wakes (a blueprint naming itself here copies itself without end).
class Spawner : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint);
    }
    void Awake() override;

    engine::Ref<engine::Blueprint> blueprint;
    engine::Ref<engine::GameObject> spawned;
};

/// A component type with no stored fields.
class Empty : public engine::Behaviour
{
};

void RegisterContentTestTypes();

using engine::test::TempFolder;

/// An engine world with the test types registered and a temporary content folder set.
class ContentTest : public EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a file of the content folder.
    void Write(const std::string& relative, const std::string& text) const { folder.Write(relative, text); }

    TempFolder folder{"holms-content"};
};

}  // namespace contenttest
