/*
 * Runs actions on the main thread at a later moment, from one component created on demand in the
 * persistent scene. Delays and frame counts become routines on that component, while one-shot
 * callbacks wait in two events that Update and FixedUpdate empty as they raise them. Work from
 * other threads goes through a locked queue, which Update moves into a main-thread list and runs
 * after the callbacks. A world reset clears the locked queue. Apart from RunOnGameThread, the
 * entry points use engine objects without a lock, so they belong on the main thread.
 */
#include "foundation/behaviours/TaskRunner.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
namespace
{
// The cross-thread queue. Other threads touch nothing but this: the count lets the runner skip the
// lock when nothing is queued without reading the list unlocked.
struct CrossThreadQueue
{
    std::mutex lock;
    std::vector<TaskRunner::Action> uiThreadQueue;
    std::atomic<size_t> count{0};
};

CrossThreadQueue& Queue()
{
    // Allocated once and never freed, so a thread still running while the program shuts down finds
    // the queue intact.
    static CrossThreadQueue* queue = new CrossThreadQueue;
    return *queue;
}

// Static initialisation runs on the thread that starts the program, the one that runs the frames.
const std::thread::id mainThread = std::this_thread::get_id();

bool OnMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void RegisterResetOnce()
{
    // The initialiser of a local static runs once, so later calls add no second hook.
    static const bool registered = []
    {
        engine::Engine::AddResetHook(
            []
            {
                CrossThreadQueue& queue = Queue();
                std::lock_guard guard(queue.lock);
                queue.uiThreadQueue.clear();
                queue.count.store(0, std::memory_order_release);
            });
        return true;
    }();
    (void)registered;
}

TaskRunner::Action WhileAlive(const engine::Object* owner, TaskRunner::Action action)
{
    if (!owner || !action)
        return {};
    // Keeps the id rather than the pointer, since the owner may be destroyed before the action
    // runs; the check is made at that moment.
    return [id = owner->GetObjectId(), action = std::move(action)]
    {
        if (engine::Object::IsAlive(id))
            action();
    };
}

// Empties the event first, so that handlers added while it is raised go to the next raise.
void RaiseAndEmpty(engine::Event<>& callbacks)
{
    if (callbacks.IsEmpty())
        return;
    engine::Event<> batch = std::move(callbacks);
    callbacks = engine::Event<>();
    batch.Raise();
}
}  // namespace

void TaskRunner::Update()
{
    // Callbacks go first, so one added by a queued action below waits for the next frame.
    RaiseAndEmpty(CallBackThisFrameOnUpdate);
    RunGameThreadQueue();
}

void TaskRunner::FixedUpdate()
{
    RaiseAndEmpty(CallBackNextFixedUpdate);
}

void TaskRunner::RunGameThreadQueue()
{
    // Normally erases nothing. If an action threw last time, the index still counts those already
    // started: with five queued and the third throwing it is 3, so the remaining two run now,
    // ahead of new ones.
    gameThreadQueue.erase(gameThreadQueue.begin(),
                          gameThreadQueue.begin() + static_cast<std::ptrdiff_t>(gameThreadQueueNext));
    gameThreadQueueNext = 0;
    CrossThreadQueue& queue = Queue();
    if (queue.count.load(std::memory_order_acquire) != 0)
    {
        std::lock_guard guard(queue.lock);
        for (Action& action : queue.uiThreadQueue)
            gameThreadQueue.push_back(std::move(action));
        queue.uiThreadQueue.clear();
        queue.count.store(0, std::memory_order_release);
    }
    // Outside the lock; actions queued meanwhile wait for the next frame.
    while (gameThreadQueueNext < gameThreadQueue.size())
    {
        // The index moves on before the call, so an action that throws is not run again.
        Action action = std::move(gameThreadQueue[gameThreadQueueNext++]);
        action();
    }
    gameThreadQueue.clear();
    gameThreadQueueNext = 0;
}

TaskRunner* TaskRunner::instance()
{
    if (!_instance)
        CreateInstance();
    return _instance.Get();
}

void TaskRunner::CreateInstance()
{
    if (_instance)
        return;
    RegisterResetOnce();
    // Straight into the persistent scene: no scene needs to be open, and none is opened for it.
    engine::GameObject* object =
        engine::GameObject::Create("TaskRunner", engine::SceneManager::GetPersistentScene());
    _instance.Reset(object->AddComponent<TaskRunner>());
    engine::Object::DontDestroyOnLoad(object);
}

engine::RoutineHandle TaskRunner::DoAfterDelay(float delay, Action function)
{
    // The negated test also catches NaN, which like a zero or negative delay runs the function
    // before returning, with an empty handle.
    if (!(delay > 0.0f))
    {
        if (function)
            function();
        return {};
    }
    return instance()->StartRoutine(ExecuteAfterDelay(delay, std::move(function)));
}

engine::RoutineHandle TaskRunner::DoAfterDelay(Action function, float delay)
{
    return DoAfterDelay(delay, std::move(function));
}

engine::RoutineHandle TaskRunner::DoAfterDelay(const engine::Object* owner, float delay, Action function)
{
    return DoAfterDelay(delay, WhileAlive(owner, std::move(function)));
}

engine::Routine TaskRunner::ExecuteAfterDelay(float delay, Action function)
{
    return TaskUtils::ExecuteAfterDelay(delay, std::move(function));
}

engine::RoutineHandle TaskRunner::CallbackInXFrames(Action function, int frames)
{
    return instance()->StartRoutine(ExecuteAfterXFrames(std::move(function), frames));
}

engine::RoutineHandle TaskRunner::CallbackInXFrames(const engine::Object* owner, Action function, int frames)
{
    return CallbackInXFrames(WhileAlive(owner, std::move(function)), frames);
}

engine::Routine TaskRunner::ExecuteAfterXFrames(Action function, int frames)
{
    return TaskUtils::ExecuteAfterFrames(frames, std::move(function));
}

void TaskRunner::CallbackThisFrame(Action action)
{
    TaskRunner* runner = instance();
    runner->CallBackThisFrameOnUpdate.Add(runner, std::move(action));
}

void TaskRunner::CallbackThisFrame(const engine::Object* owner, Action action)
{
    instance()->CallBackThisFrameOnUpdate.Add(owner, std::move(action));
}

void TaskRunner::CallbackNextFixedUpdate(Action action)
{
    TaskRunner* runner = instance();
    runner->CallBackNextFixedUpdate.Add(runner, std::move(action));
}

void TaskRunner::CallbackNextFixedUpdate(const engine::Object* owner, Action action)
{
    instance()->CallBackNextFixedUpdate.Add(owner, std::move(action));
}

void TaskRunner::RunOnGameThread(Action action)
{
    if (!action)
        return;
    CrossThreadQueue& queue = Queue();
    {
        std::lock_guard guard(queue.lock);
        queue.uiThreadQueue.push_back(std::move(action));
        // Stored under the lock, so the count matches the list whenever the lock is free.
        queue.count.store(queue.uiThreadQueue.size(), std::memory_order_release);
    }
    // The runner is an engine object, so another thread does not create it here; its action waits
    // in the queue until a main-thread call has done so.
    if (OnMainThread())
        CreateInstance();
}

void TaskRunner::EndTask(engine::RoutineHandle routine)
{
    instance()->StopRoutine(routine);
}

}  // namespace holms
