/*
 * Checks when an engine object stops being alive and what handles to it then report. Destroy()
 * only queues the object and the next Step() empties the queue, while DestroyImmediate() takes
 * effect at once. A Ref or ObjectId is looked up in the object table, so it reads as none after
 * destruction whether the memory is still held by an owner or the slot has gone to another object.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using coretest::Record;
using coretest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class ObjectTest : public EngineTest
{
};

class PlainObject : public Object
{
public:
    PlainObject() : Object("asset") {}
};

// Destroys another object from its destruction handler.
class Chain : public Behaviour
{
public:
    explicit Chain(std::string chainLabel) : label(std::move(chainLabel)) {}
    void OnDestroy() override
    {
        Record(label + ".OnDestroy");
        // The last link has no next, so this passes null, which Destroy ignores, and the chain
        // ends there.
        Object::Destroy(next.Get());
    }
    std::string label;
    Ref<GameObject> next;
};
}  // namespace

TEST_F(ObjectTest, DestroyedAssetReadsAsNoneWhileItsOwnerKeepsIt)
{
    PlainObject asset;
    Ref<PlainObject> handle = &asset;
    Object::Destroy(&asset);
    // Destroy has only queued the asset, so the handle still resolves until the step.
    EXPECT_TRUE(handle);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(asset.GetName(), "asset") << "the memory is still the owner's";
}

TEST_F(ObjectTest, DestroyIgnoresNoneAndRepeats)
{
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    GameObject* object = GameObject::Create("Twice");
    Object::Destroy(object);
    Object::Destroy(object);
    // The repeated request adds no second entry; otherwise the flush would meet the same object
    // twice.
    EXPECT_EQ(Object::GetDestroyQueueSize(), 1u);
    Step();
    EXPECT_EQ(Object::GetDestroyQueueSize(), 0u);
}

TEST_F(ObjectTest, FlushAlsoDestroysWhatDestructionHandlersQueue)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    a->AddComponent<Chain>("a")->next = b;
    b->AddComponent<Chain>("b")->next = c;
    c->AddComponent<Chain>("c");
    Ref<GameObject> last = c;
    // Drops whatever was recorded during setup, so the comparison below sees destruction calls
    // only.
    TakeCalls();
    Object::Destroy(a);
    // One step must clear the whole chain: a's handler queues b during the flush, and b's handler
    // then queues c.
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(last);
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndHandlesToReusedSlotsStayStale)
{
    GameObject* first = GameObject::Create("First");
    const int32_t firstId = first->GetInstanceID();
    Ref<GameObject> stale = first;
    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("Second");
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->GetHashCode(), second->GetInstanceID());
    EXPECT_FALSE(stale) << "a freed slot taken by a new object does not revive the old handle";
    EXPECT_TRUE(stale == nullptr);
}

// Handles are checked against the object table where it lies now: made before the table grew many times
// over (and moved), they still resolve, and those of objects freed meanwhile do not.
TEST_F(ObjectTest, HandlesResolveAcrossTheTableGrowingAndReusingSlots)
{
    std::vector<std::unique_ptr<PlainObject>> assets;
    std::vector<Ref<PlainObject>> handles;
    for (int i = 0; i < 5000; ++i)
    {
        assets.push_back(std::make_unique<PlainObject>());
        handles.emplace_back(assets.back().get());
        // Every third one is freed at once; its slot goes to a later asset.
        if (i % 3 == 0)
            assets.back().reset();
    }
    // Indices 0, 3, 6 and so on have a null asset, so their handles must give null even where a
    // later asset now occupies the slot.
    for (size_t i = 0; i < handles.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(handles[i].Get(), assets[i].get());
        EXPECT_EQ(Object::IsAlive(handles[i].GetObjectId()), assets[i] != nullptr);
        EXPECT_EQ(Object::Resolve(handles[i].GetObjectId()), assets[i].get());
    }
    EXPECT_FALSE(Object::IsAlive(ObjectId{}));
    // A first field of 1,073,741,824 is far beyond the 5000 assets made here; such an id must give
    // null.
    EXPECT_EQ(Object::Resolve(ObjectId{1u << 30, 1}), nullptr);
}
