#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
/// The answer of a call into the Android runtime: a value, or the text of the Java exception it raised.
template <class T>
struct JavaResult
{
    T value{};
    std::string error;

    bool Failed() const { return !error.empty(); }
    static JavaResult Fail(std::string text) { return JavaResult{T{}, std::move(text)}; }
};

/// A directory (`java.io.File`) as the runtime stand-in describes it.
struct AndroidDirectory
{
    std::string absolutePath;
    /// What `Environment.getExternalStorageState(dir)` answers.
    std::string storageState = "mounted";
    bool exists = true;
    /// `mkdirs()` succeeds.
    bool canCreate = true;
    /// `mkdirs()` raises an exception.
    bool createThrows = false;
    /// Any call on it raises an exception.
    bool broken = false;
};

/// How looking up `getExternalMediaDirs` on the activity's class ends.
enum class AndroidMethodLookup
{
    Found,
    NotFound,
    PendingException,
};

/// The device side of the Android stand-in: what the Java calls of the game answer. A test (or the app)
/// sets it; a field left empty makes its call raise a Java exception. Back to these defaults at
/// `Engine::Reset`.
struct AndroidDevice
{
    std::optional<int> sdkInt = 28;
    std::optional<std::string> defaultLocale = std::string("en_US");
    /// `getResources().getConfiguration().orientation`: 0 undefined, 1 portrait, 2 landscape.
    std::optional<int> configurationOrientation = 1;
    /// `GoogleApiAvailability.isGooglePlayServicesAvailable`: 0 when available.
    std::optional<int> playServicesStatus = 0;
    AndroidMethodLookup externalMediaDirsLookup = AndroidMethodLookup::Found;
    std::vector<AndroidDirectory> externalMediaDirs;
    std::string directoryPictures = "Pictures";
    /// `getExternalFilesDirs(DIRECTORY_PICTURES)`; none is a null array, an empty element a null entry.
    std::optional<std::vector<std::optional<AndroidDirectory>>> externalFilesDirs;
    /// `getWindow()` answers a window.
    bool hasWindow = true;
    /// `getWindow().getDecorView()` answers a view.
    bool hasDecorView = true;
    /// The display cutout's safe insets (left, top, right, bottom) in native pixels; none for a display
    /// without a cutout (`getDisplayCutout()` answers null).
    std::optional<std::array<int, 4>> displayCutoutSafeInsets;
    /// The authority of the file provider the application's manifest declares.
    std::string fileProviderAuthority = "com.quillhouse.fileprovider";
    /// `startActivity` raises an exception (no app takes the intent, say).
    bool startActivityThrows = false;
};

/// An alert dialog as built with `android.app.AlertDialog.Builder`: the texts, the buttons that were
/// given a label, and the listeners Android calls on its UI thread.
struct AndroidAlertDialog
{
    enum class Button
    {
        Positive,
        Negative,
        Neutral,
    };

    std::string title;
    std::string message;
    bool cancelable = false;
    std::optional<std::string> positive;
    std::optional<std::string> negative;
    std::optional<std::string> neutral;
    std::function<void(Button)> onClick;
    std::function<void()> onCancel;
    /// A button's own listener, as `setPositiveButton(label, listener)` and the others give it; a
    /// button without one tells `onClick`.
    std::function<void(Button)> positiveListener;
    std::function<void(Button)> negativeListener;
    std::function<void(Button)> neutralListener;
};

/// A send intent (`android.content.Intent` with `ACTION_SEND`) as the game fills it for
/// `startActivity`: what the receiving app would be offered.
struct AndroidSendIntent
{
    /// `Intent.FLAG_GRANT_READ_URI_PERMISSION`.
    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 1;

    std::string action;
    std::string type;
    std::optional<std::string> subject;
    std::optional<std::string> title;
    std::optional<std::string> text;
    /// `EXTRA_STREAM`: a content URI.
    std::optional<std::string> stream;
    int flags = 0;
};

/// Window insets as Android hands them to a listener: the cutout's safe insets (left, top, right,
/// bottom), none without a cutout, and an id of the stand-in's.
struct AndroidWindowInsets
{
    int id = 0;
    std::optional<std::array<int, 4>> cutoutSafeInsets;
};

/// The bridge to the Android runtime and the current activity, as a stand-in: typed calls that answer
/// from `AndroidDevice` and record what is asked of the window. References to Java objects stay inside
/// the bridge, so callers have nothing to release. Everything runs on the caller's thread except the
/// runnables posted with `RunOnUiThread`, which wait in a queue for the Android UI thread
/// (`RunUiThreadQueue`, from any one thread).
class AndroidRuntime
{
public:
    static AndroidDevice& Device();

    static JavaResult<int> GetSdkInt();
    static JavaResult<std::string> GetDefaultLocale();
    static JavaResult<int> GetConfigurationOrientation();
    static JavaResult<int> IsGooglePlayServicesAvailable();
    static AndroidMethodLookup LookUpGetExternalMediaDirs();
    static JavaResult<std::vector<AndroidDirectory>> GetExternalMediaDirs();
    static JavaResult<std::string> GetExternalStorageState(const AndroidDirectory& directory);
    static JavaResult<std::string> GetDirectoryPictures();
    static JavaResult<std::optional<std::vector<std::optional<AndroidDirectory>>>> GetExternalFilesDirs(
        const std::string& type);
    static JavaResult<bool> Exists(const AndroidDirectory& directory);
    static JavaResult<bool> Mkdirs(const AndroidDirectory& directory);
    static JavaResult<std::string> GetAbsolutePath(const AndroidDirectory& directory);

    /// The activity's window, by an id of the stand-in's.
    static JavaResult<int> GetWindow();
    /// `window.setSustainedPerformanceMode(value)`; meant for the UI thread.
    static void SetSustainedPerformanceMode(int window, bool value);
    /// The last mode set, none before any.
    static std::optional<bool> GetSustainedPerformanceMode();

    /// `activity.moveTaskToBack(nonRoot)`: the app goes to the background and keeps running. The stand-in
    /// records the argument of every call and answers that the task moved.
    static bool MoveTaskToBack(bool nonRoot);
    /// The arguments of the calls since the last `Engine::Reset`, in order.
    static std::vector<bool> GetTasksMovedToBack();
    static int GetMoveTaskToBackCount();

    /// `decorView.getRootWindowInsets()`.
    static JavaResult<AndroidWindowInsets> GetRootWindowInsets();
    /// `decorView.setOnApplyWindowInsetsListener(listener)`: Android calls it on its UI thread whenever the
    /// insets change; what it returns is what Android receives. One listener; a new one replaces it.
    static JavaResult<bool> SetOnApplyWindowInsetsListener(
        std::function<int(const AndroidWindowInsets&)> listener);
    /// `view.onApplyWindowInsets(insets)`, the view's own handling: the stand-in counts it and returns the
    /// insets' id.
    static int ViewOnApplyWindowInsets(const AndroidWindowInsets& insets);
    static int GetViewAppliedInsetsCount();
    /// The device's insets changed: queues the listener's call for the UI thread (`RunUiThreadQueue`).
    /// The listener's answers are kept (`GetInsetsAnswers`).
    static void DispatchWindowInsets();
    static std::vector<int> GetInsetsAnswers();
    /// `window.getAttributes().layoutInDisplayCutoutMode = mode`, prepared on a copy of the attributes.
    static JavaResult<int> GetWindowAttributes(int window);
    static void SetLayoutInDisplayCutoutMode(int attributes, int mode);
    /// `window.setAttributes(attributes)`; meant for the UI thread. The applied mode is kept.
    static void SetWindowAttributes(int window, int attributes);
    static std::optional<int> GetAppliedCutoutMode();

    /// `builder.create().show()`; meant for the UI thread. The dialog stays open until a button or a
    /// cancel ends it.
    static void ShowAlertDialog(AndroidAlertDialog dialog);
    /// The dialogs shown so far, in order (open or closed).
    static std::vector<AndroidAlertDialog> GetShownDialogs();
    static bool IsDialogOpen(int index);
    /// The player presses a button of an open dialog that has it, or cancels it (back key, touch
    /// outside, when cancelable); as the UI thread. False when nothing happened.
    static bool PressDialogButton(int index, AndroidAlertDialog::Button button);
    static bool CancelDialog(int index);


    /// `FileProvider.getUriForFile(context, authority, new File(path))`: "content://" + authority + the
    /// file's path, for the authority the application declares (`AndroidDevice::fileProviderAuthority`);
    /// any other authority raises an exception.
    static JavaResult<std::string> GetUriForFile(const std::string& authority, const std::string& path);
    /// `new File(path).exists()`, on this machine's file system.
    static JavaResult<bool> FileExists(const std::string& path);
    /// `activity.startActivity(intent)`: the system offers the intent to the apps that take it. The
    /// stand-in records it; it raises an exception when `AndroidDevice::startActivityThrows` is set.
    static JavaResult<bool> StartActivity(const AndroidSendIntent& intent);
    /// The intents started since the last `Engine::Reset`, in order.
    static std::vector<AndroidSendIntent> GetStartedActivities();

    /// `activity.runOnUiThread(runnable)`: queues the runnable and returns at once.
    static void RunOnUiThread(std::function<void()> runnable);
    /// Runs the queued runnables as the UI thread; returns how many ran.
    static int RunUiThreadQueue();
    static int GetUiThreadQueueSize();
};

}  // namespace engine
