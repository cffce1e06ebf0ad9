#include "engine/platform/AndroidRuntime.h"

#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
constexpr int kWindowId = 1;

struct RuntimeState
{
    AndroidDevice device;
    std::mutex mutex;
    std::vector<std::function<void()>> uiQueue;
    std::optional<bool> sustainedPerformanceMode;
    std::vector<bool> tasksMovedToBack;
};

RuntimeState& State()
{
    static RuntimeState* state = []
    {
        auto* created = new RuntimeState;
        Engine::AddResetHook(
            [created]
            {
                std::lock_guard lock(created->mutex);
                created->device = AndroidDevice();
                created->uiQueue.clear();
                created->sustainedPerformanceMode.reset();
                created->tasksMovedToBack.clear();
            });
        return created;
    }();
    return *state;
}

template <class T>
JavaResult<T> Answer(const std::optional<T>& value, const char* what)
{
    if (!value)
        return JavaResult<T>::Fail(std::string("java.lang.RuntimeException: ") + what);
    return JavaResult<T>{*value, {}};
}

JavaResult<bool> Broken(const AndroidDirectory& directory)
{
    return JavaResult<bool>::Fail("java.lang.SecurityException: " + directory.absolutePath);
}
}  // namespace

AndroidDevice& AndroidRuntime::Device()
{
    return State().device;
}

JavaResult<int> AndroidRuntime::GetSdkInt()
{
    return Answer(Device().sdkInt, "Build$VERSION.SDK_INT");
}

JavaResult<std::string> AndroidRuntime::GetDefaultLocale()
{
    return Answer(Device().defaultLocale, "Locale.getDefault");
}

JavaResult<int> AndroidRuntime::GetConfigurationOrientation()
{
    return Answer(Device().configurationOrientation, "getConfiguration");
}

JavaResult<int> AndroidRuntime::IsGooglePlayServicesAvailable()
{
    return Answer(Device().playServicesStatus, "isGooglePlayServicesAvailable");
}

AndroidMethodLookup AndroidRuntime::LookUpGetExternalMediaDirs()
{
    return Device().externalMediaDirsLookup;
}

JavaResult<std::vector<AndroidDirectory>> AndroidRuntime::GetExternalMediaDirs()
{
    if (Device().externalMediaDirsLookup != AndroidMethodLookup::Found)
        return JavaResult<std::vector<AndroidDirectory>>::Fail(
            "java.lang.NoSuchMethodError: getExternalMediaDirs");
    return {Device().externalMediaDirs, {}};
}

JavaResult<std::string> AndroidRuntime::GetExternalStorageState(const AndroidDirectory& directory)
{
    if (directory.broken)
        return JavaResult<std::string>::Fail(Broken(directory).error);
    return {directory.storageState, {}};
}

JavaResult<std::string> AndroidRuntime::GetDirectoryPictures()
{
    return {Device().directoryPictures, {}};
}

JavaResult<std::optional<std::vector<std::optional<AndroidDirectory>>>> AndroidRuntime::GetExternalFilesDirs(
    const std::string& type)
{
    if (type != Device().directoryPictures)
        return {std::nullopt, {}};
    return {Device().externalFilesDirs, {}};
}

JavaResult<bool> AndroidRuntime::Exists(const AndroidDirectory& directory)
{
    if (directory.broken)
        return Broken(directory);
    return {directory.exists, {}};
}

JavaResult<bool> AndroidRuntime::Mkdirs(const AndroidDirectory& directory)
{
    if (directory.broken || directory.createThrows)
        return Broken(directory);
    return {directory.canCreate, {}};
}

JavaResult<std::string> AndroidRuntime::GetAbsolutePath(const AndroidDirectory& directory)
{
    if (directory.broken)
        return JavaResult<std::string>::Fail(Broken(directory).error);
    return {directory.absolutePath, {}};
}

JavaResult<int> AndroidRuntime::GetWindow()
{
    if (!Device().hasWindow)
        return JavaResult<int>::Fail("java.lang.IllegalStateException: no window");
    return {kWindowId, {}};
}

void AndroidRuntime::SetSustainedPerformanceMode(int window, bool value)
{
    if (window != kWindowId)
        return;
    std::lock_guard lock(State().mutex);
    State().sustainedPerformanceMode = value;
}

std::optional<bool> AndroidRuntime::GetSustainedPerformanceMode()
{
    std::lock_guard lock(State().mutex);
    return State().sustainedPerformanceMode;
}

bool AndroidRuntime::MoveTaskToBack(bool nonRoot)
{
    std::lock_guard lock(State().mutex);
    State().tasksMovedToBack.push_back(nonRoot);
    return true;
}

std::vector<bool> AndroidRuntime::GetTasksMovedToBack()
{
    std::lock_guard lock(State().mutex);
    return State().tasksMovedToBack;
}

void AndroidRuntime::RunOnUiThread(std::function<void()> runnable)
{
    if (!runnable)
        return;
    std::lock_guard lock(State().mutex);
    State().uiQueue.push_back(std::move(runnable));
}

int AndroidRuntime::RunUiThreadQueue()
{
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(State().mutex);
        queued.swap(State().uiQueue);
    }
    for (auto& runnable : queued)
        runnable();
    return static_cast<int>(queued.size());
}

int AndroidRuntime::GetUiThreadQueueSize()
{
    std::lock_guard lock(State().mutex);
    return static_cast<int>(State().uiQueue.size());
}

}  // namespace engine
