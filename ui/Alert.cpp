/*
 * Turns a one-button message into a native Android dialog and carries its answer back to the
 * caller through the task runner.
 */
#include "ui/Alert.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/platform/NativeDialogs.h"
#include "foundation/TaskRunner.h"

namespace holms
{
void Alert::ShowInfoAlert(const std::string& heading, const std::string& msg,
                          const std::string& cancelButtonText, std::function<void(AlertResult)> callback)
{
    // The callback is dropped along with the dialog here, so a caller must not wait on it to
    // continue.
    if (engine::Application::GetPlatform() != engine::RuntimePlatform::Android)
        return;
    engine::NativeDialogs::Dialog dialog;
    dialog.title = heading;
    dialog.message = msg;
    dialog.negativeButton = cancelButtonText;
    // The dialog answers on Android's UI thread; the game hears it on its own.
    dialog.callback = [callback = std::move(callback)](engine::NativeDialogs::Response)
    {
        // Calling an empty std::function would throw, so a missing callback queues nothing.
        if (callback)
            TaskRunner::RunOnGameThread([callback] { callback(AlertResult::Success); });
    };
    engine::NativeDialogs::Show(std::move(dialog));
}

}  // namespace holms
