/*
 * Answers Android platform calls from an in-memory device description and records what callers
 * asked for, so the effects can be read back. Queries turn device fields into JavaResult values,
 * with a Java-style exception text where a field marks a failure. UI-thread work is only queued by
 * RunOnUiThread and DispatchWindowInsets; it runs on whichever thread calls RunUiThreadQueue. One
 * mutex guards the recorded state, and callbacks are invoked after it is released so that they can
 * call back into this class.
 */
#include "engine/platform/AndroidRuntime.h"

#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
// Serves as the handle for both the window and its attributes. The setters ignore any other
// number, while GetWindowAttributes fails on it.
constexpr int kWindowId = 1;

struct RuntimeState
{
    AndroidDevice device;
    std::mutex mutex;
    std::vector<std::function<void()>> uiQueue;
    std::optional<bool> sustainedPerformanceMode;
    std::vector<bool> tasksMovedToBack;
    std::function<int(const AndroidWindowInsets&)> insetsListener;
    // Shared by GetRootWindowInsets and DispatchWindowInsets, so insets from either source get
    // distinct ids until a reset starts again at 1.
    int nextInsetsId = 1;
    int viewApplied = 0;
    std::vector<int> insetsAnswers;
    // The cutout mode is set in two steps: a mode prepared by SetLayoutInDisplayCutoutMode shows
    // up as applied only once SetWindowAttributes copies it over.
    std::optional<int> preparedCutoutMode;
    std::optional<int> appliedCutoutMode;
    std::vector<AndroidAlertDialog> dialogs;
    // Runs parallel to dialogs under the same index, so both must grow and be cleared together.
    // Closing a dialog only flips its flag here; nothing is erased, which keeps indexes stable
    // until a reset.
    std::vector<bool> dialogOpen;
    std::vector<AndroidSendIntent> startedActivities;
};

// The state is created on first use and not deleted, so the pointer captured by the reset hook
// stays valid.
RuntimeState& GetRuntimeState()
{
    static RuntimeState* state = []
    {
        auto* created = new RuntimeState;
        Engine::AddResetHook(
            [created]
            {
                // The mutex member makes the struct non-assignable, so fields are cleared one by
                // one. A new field needs its own line here or it survives a reset.
                std::lock_guard lock(created->mutex);
                created->device = AndroidDevice();
                created->uiQueue.clear();
                created->sustainedPerformanceMode.reset();
                created->tasksMovedToBack.clear();
                created->insetsListener = nullptr;
                created->nextInsetsId = 1;
                created->viewApplied = 0;
                created->insetsAnswers.clear();
                created->preparedCutoutMode.reset();
                created->appliedCutoutMode.reset();
                created->dialogs.clear();
                created->dialogOpen.clear();
                created->startedActivities.clear();
            });
        return created;
    }();
    return *state;
}

// Turns an empty optional into a failure naming the Java call, and a set one into a success with
// an empty error. An unset sdkInt, for example, fails with "java.lang.RuntimeException:
// Build$VERSION.SDK_INT".
template <class T>
JavaResult<T> Answer(const std::optional<T>& value, const char* what)
{
    if (!value)
        return JavaResult<T>::Fail(std::string("java.lang.RuntimeException: ") + what);
    return JavaResult<T>{*value, {}};
}

// Builds the error shared by the directory calls. Those returning a string result take only its
// error text and wrap it in their own type.
JavaResult<bool> Broken(const AndroidDirectory& directory)
{
    return JavaResult<bool>::Fail("java.lang.SecurityException: " + directory.absolutePath);
}
}  // namespace

// Hands out a live reference without taking the mutex. A reset overwrites the same object, so the
// reference stays usable but its values change.
AndroidDevice& AndroidRuntime::Device()
{
    return GetRuntimeState().device;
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
    // A type that does not match is a success holding no list, not a failure. Callers have to
    // check the result, then the list, then each entry, since entries may be empty too.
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
    // createThrows fails only the creation, while broken also fails the other directory calls. A
    // refused creation is a success holding false, and the directory is not modified, so Exists
    // keeps its earlier answer.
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
    std::lock_guard lock(GetRuntimeState().mutex);
    GetRuntimeState().sustainedPerformanceMode = value;
}

std::optional<bool> AndroidRuntime::GetSustainedPerformanceMode()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().sustainedPerformanceMode;
}

bool AndroidRuntime::MoveTaskToBack(bool nonRoot)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    GetRuntimeState().tasksMovedToBack.push_back(nonRoot);
    return true;
}

std::vector<bool> AndroidRuntime::GetTasksMovedToBack()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().tasksMovedToBack;
}

JavaResult<AndroidWindowInsets> AndroidRuntime::GetRootWindowInsets()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    if (!GetRuntimeState().device.hasWindow || !GetRuntimeState().device.hasDecorView)
        return JavaResult<AndroidWindowInsets>::Fail("java.lang.NullPointerException: no decor view");
    // The id is used up only here, after the window checks, so a failed call leaves no gap in the
    // numbering.
    return {AndroidWindowInsets{GetRuntimeState().nextInsetsId++, GetRuntimeState().device.displayCutoutSafeInsets}, {}};
}

JavaResult<bool> AndroidRuntime::SetOnApplyWindowInsetsListener(
    std::function<int(const AndroidWindowInsets&)> listener)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    if (!GetRuntimeState().device.hasWindow || !GetRuntimeState().device.hasDecorView)
        return JavaResult<bool>::Fail("java.lang.NullPointerException: no decor view");
    // Replaces the previous listener; storing an empty function turns dispatching into a no-op.
    GetRuntimeState().insetsListener = std::move(listener);
    return {true, {}};
}

// Counts the call and gives back the id it was passed, which a listener can return as its own
// answer.
int AndroidRuntime::ViewOnApplyWindowInsets(const AndroidWindowInsets& insets)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    ++GetRuntimeState().viewApplied;
    return insets.id;
}

int AndroidRuntime::GetViewAppliedInsetsCount()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().viewApplied;
}

// Only queues the dispatch. The listener and the safe insets are read when the queue runs, so a
// listener set after this call but before the run is still used.
void AndroidRuntime::DispatchWindowInsets()
{
    RunOnUiThread(
        []
        {
            std::function<int(const AndroidWindowInsets&)> listener;
            AndroidWindowInsets insets;
            {
                // Copies the listener under the lock and calls it outside, because it may call
                // ViewOnApplyWindowInsets, which locks the same non-recursive mutex.
                std::lock_guard lock(GetRuntimeState().mutex);
                listener = GetRuntimeState().insetsListener;
                insets = {GetRuntimeState().nextInsetsId++, GetRuntimeState().device.displayCutoutSafeInsets};
            }
            // The id has already been taken at this point, so a dispatch without a listener skips
            // a number and records no answer.
            if (!listener)
                return;
            const int answer = listener(insets);
            std::lock_guard lock(GetRuntimeState().mutex);
            GetRuntimeState().insetsAnswers.push_back(answer);
        });
}

std::vector<int> AndroidRuntime::GetInsetsAnswers()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().insetsAnswers;
}

JavaResult<int> AndroidRuntime::GetWindowAttributes(int window)
{
    if (window != kWindowId)
        return JavaResult<int>::Fail("java.lang.IllegalStateException: no window");
    return {kWindowId, {}};
}

void AndroidRuntime::SetLayoutInDisplayCutoutMode(int attributes, int mode)
{
    if (attributes != kWindowId)
        return;
    std::lock_guard lock(GetRuntimeState().mutex);
    GetRuntimeState().preparedCutoutMode = mode;
}

void AndroidRuntime::SetWindowAttributes(int window, int attributes)
{
    if (window != kWindowId || attributes != kWindowId)
        return;
    std::lock_guard lock(GetRuntimeState().mutex);
    // Copies whatever was prepared last; if nothing was prepared, the applied mode stays empty.
    GetRuntimeState().appliedCutoutMode = GetRuntimeState().preparedCutoutMode;
}

std::optional<int> AndroidRuntime::GetAppliedCutoutMode()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().appliedCutoutMode;
}

void AndroidRuntime::ShowAlertDialog(AndroidAlertDialog dialog)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    GetRuntimeState().dialogs.push_back(std::move(dialog));
    GetRuntimeState().dialogOpen.push_back(true);
}

std::vector<AndroidAlertDialog> AndroidRuntime::GetShownDialogs()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().dialogs;
}

bool AndroidRuntime::IsDialogOpen(int index)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    // The range test comes first so that an unknown index reads as closed instead of reaching past
    // the vector.
    return index >= 0 && index < static_cast<int>(GetRuntimeState().dialogOpen.size()) &&
           GetRuntimeState().dialogOpen[static_cast<size_t>(index)];
}

// Returns false for an unknown index, a closed dialog or a button without a label. Otherwise it
// closes the dialog and returns true, even when there is no listener to run.
bool AndroidRuntime::PressDialogButton(int index, AndroidAlertDialog::Button button)
{
    std::function<void(AndroidAlertDialog::Button)> listener;
    {
        std::lock_guard lock(GetRuntimeState().mutex);
        if (index < 0 || index >= static_cast<int>(GetRuntimeState().dialogs.size()) ||
            !GetRuntimeState().dialogOpen[static_cast<size_t>(index)])
            return false;
        const AndroidAlertDialog& dialog = GetRuntimeState().dialogs[static_cast<size_t>(index)];
        const std::optional<std::string>& label =
            button == AndroidAlertDialog::Button::Positive   ? dialog.positive
            : button == AndroidAlertDialog::Button::Negative ? dialog.negative
                                                             : dialog.neutral;
        if (!label)
            return false;
        // Closing before the listener runs means a second press made from inside that listener is
        // rejected.
        GetRuntimeState().dialogOpen[static_cast<size_t>(index)] = false;
        const std::function<void(AndroidAlertDialog::Button)>& own =
            button == AndroidAlertDialog::Button::Positive   ? dialog.positiveListener
            : button == AndroidAlertDialog::Button::Negative ? dialog.negativeListener
                                                             : dialog.neutralListener;
        // The button's own listener wins over the shared onClick. It is copied because the dialog
        // reference points into a vector that the listener may grow through ShowAlertDialog.
        listener = own ? own : dialog.onClick;
    }
    if (listener)
        listener(button);
    return true;
}

// Works like a button press but needs a cancelable dialog; one that is not cancelable stays open
// and the call returns false.
bool AndroidRuntime::CancelDialog(int index)
{
    std::function<void()> listener;
    {
        std::lock_guard lock(GetRuntimeState().mutex);
        if (index < 0 || index >= static_cast<int>(GetRuntimeState().dialogs.size()) ||
            !GetRuntimeState().dialogOpen[static_cast<size_t>(index)] ||
            !GetRuntimeState().dialogs[static_cast<size_t>(index)].cancelable)
            return false;
        GetRuntimeState().dialogOpen[static_cast<size_t>(index)] = false;
        listener = GetRuntimeState().dialogs[static_cast<size_t>(index)].onCancel;
    }
    if (listener)
        listener();
    return true;
}

int AndroidRuntime::GetMoveTaskToBackCount()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return static_cast<int>(GetRuntimeState().tasksMovedToBack.size());
}

void AndroidRuntime::RunOnUiThread(std::function<void()> runnable)
{
    // Calling an empty std::function throws, so it is kept out of the queue and out of the count.
    if (!runnable)
        return;
    std::lock_guard lock(GetRuntimeState().mutex);
    GetRuntimeState().uiQueue.push_back(std::move(runnable));
}

int AndroidRuntime::RunUiThreadQueue()
{
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(GetRuntimeState().mutex);
        // Swapping takes the whole batch at once, so work posted by a runnable waits for the next
        // call. With two queued and the first posting a third, this call returns 2 and leaves a
        // queue size of 1.
        queued.swap(GetRuntimeState().uiQueue);
    }
    for (auto& runnable : queued)
        runnable();
    return static_cast<int>(queued.size());
}

int AndroidRuntime::GetUiThreadQueueSize()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return static_cast<int>(GetRuntimeState().uiQueue.size());
}

JavaResult<std::string> AndroidRuntime::GetUriForFile(const std::string& authority, const std::string& path)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    if (authority != GetRuntimeState().device.fileProviderAuthority)
        return JavaResult<std::string>::Fail(
            "java.lang.IllegalArgumentException: Couldn't find meta-data for provider with authority " +
            authority);
    return {"content://" + authority + (path.starts_with('/') ? path : "/" + path), {}};
}

JavaResult<bool> AndroidRuntime::FileExists(const std::string& path)
{
    std::error_code error;
    // Looks at the real file system. The error_code overload reports trouble without throwing, so
    // a failed lookup becomes a success holding false.
    return {std::filesystem::exists(path, error), {}};
}

JavaResult<bool> AndroidRuntime::StartActivity(const AndroidSendIntent& intent)
{
    std::lock_guard lock(GetRuntimeState().mutex);
    // A failed start returns before the intent is recorded, so GetStartedActivities lists only
    // accepted ones.
    if (GetRuntimeState().device.startActivityThrows)
        return JavaResult<bool>::Fail(
            "android.content.ActivityNotFoundException: No Activity found to handle Intent");
    GetRuntimeState().startedActivities.push_back(intent);
    return {true, {}};
}

std::vector<AndroidSendIntent> AndroidRuntime::GetStartedActivities()
{
    std::lock_guard lock(GetRuntimeState().mutex);
    return GetRuntimeState().startedActivities;
}

}  // namespace engine
