/*
 * Shows native dialogs and brings their answers back to the callers' callbacks. A dialog with a
 * callback first gets an AlertHandler on an object of its own, listed in `handlers`; on Android
 * the object's name and the operation names go out with the dialog, and the answer returns through
 * SendResult, Receive and RunCallbacks, which also destroys the handler. The name is the only link
 * between the two, so it must not change while the dialog is open.
 */
#include "ui/panels/Alert.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "ui/panels/AndroidAlerts.h"

namespace holms
{
namespace
{
// `handlers` is static and would outlive an engine reset, so the hook empties it and no entry of
// an earlier run is searched.
const int kResetHook = engine::Engine::AddResetHook([] { Alert::handlers.clear(); });

bool OnAndroid()
{
    return engine::Application::GetPlatform() == engine::RuntimePlatform::Android;
}

bool OnIOS()
{
    return engine::Application::GetPlatform() == engine::RuntimePlatform::IPhonePlayer;
}

AlertHandler* HandlerFor(AlertHandler::Callback callback)
{
    AlertHandler* handler = Alert::CreateHandler<AlertHandler>();
    handler->AddCallback(std::move(callback));
    return handler;
}
}  // namespace

void AlertHandler::RunCallbacks(AlertResult result)
{
    if (!hasResponded)
    {
        // Set before the loop, so a callback that brings in a second answer does not run the
        // callbacks again.
        hasResponded = true;
        for (const Callback& callback : callbacks)
        {
            if (callback)
                callback(result);
        }
    }
    // Comes after the callbacks, because it destroys the object that owns the list being looped
    // over.
    Alert::DestroyHandler(this);
}

bool AlertHandler::Receive(std::string_view operation)
{
    // These texts must match the operation names the Show methods pass to AndroidAlerts; they
    // travel as plain strings, so the compiler cannot catch a mismatch.
    if (operation == "HandleCallbackSuccess")
        HandleCallbackSuccess();
    else if (operation == "HandleCallbackCancel")
        HandleCallbackCancel();
    else if (operation == "HandleCallbackAlt")
        HandleCallbackAlt();
    else
        return false;
    return true;
}

// The whole text has to be one integer that fits an int: "2" gives 2, while "2x", " 2", an empty
// text and an overflowing number give -1. HandleCallback casts the index to AlertResult, so -1
// arrives as Cancelled, 0 as Success and 1 as Alternate.
int ActionSheetAlertHandler::GetResultIndex(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty())
        return -1;
    return value;
}

std::string Alert::GenerateHandlerName()
{
    (void)kResetHook;
    for (;;)
    {
        const std::string name = engine::Format(HANDLER_NAME, engine::Random::Range(0, 2147483647));
        // SendResult stops at the first match, so two live handlers with one name would cross
        // their answers; a taken name is drawn again. Entries whose handler is gone do not block a
        // name.
        const bool taken = std::any_of(handlers.begin(), handlers.end(),
                                       [&](const engine::Ref<AlertHandler>& entry)
                                       { return entry && entry->GetName() == name; });
        if (!taken)
            return name;
    }
}

void Alert::DestroyHandler(AlertHandler* handler)
{
    if (!handler)
        return;
    std::erase_if(handlers,
                  [&](const engine::Ref<AlertHandler>& entry) { return entry.Get() == handler || !entry; });
    engine::Object::Destroy(handler->GetGameObject());
}

void Alert::SendResult(const std::string& objectName, const std::string& operation)
{
    // A handler that has answered is gone: the result is dropped.
    for (const engine::Ref<AlertHandler>& entry : handlers)
    {
        if (AlertHandler* handler = entry.Get(); handler && handler->GetName() == objectName)
        {
            handler->Receive(operation);
            // Receive normally destroys the handler and erases its entry, which invalidates the
            // loop's iterators, so the loop must end here.
            return;
        }
    }
}

void Alert::ShowInfoAlert(const std::string& heading, const std::string& msg,
                          const std::string& cancelButtonText)
{
    if (OnAndroid())
        AndroidAlerts::ShowDialogOK(heading, msg, cancelButtonText);
}

void Alert::ShowInfoAlert(const std::string& heading, const std::string& msg,
                          const std::string& cancelButtonText, AlertHandler::Callback callback)
{
    AlertHandler* handler = HandlerFor(std::move(callback));
    if (OnAndroid())
        AndroidAlerts::ShowDialogOK(heading, msg, cancelButtonText, handler->GetName(),
                                    "HandleCallbackSuccess");
}

// Off Android and iOS the callback runs before this call returns, so a caller must have its state
// ready beforehand.
void Alert::ShowConfirmAlert(const std::string& heading, const std::string& msg,
                             const std::string& cancelButtonText, const std::string& confirmButtonText,
                             AlertHandler::Callback callback)
{
    AlertHandler* handler = HandlerFor(std::move(callback));
    if (OnIOS())
        return;
    if (OnAndroid())
        AndroidAlerts::ShowDialogOKCancel(heading, msg, confirmButtonText, cancelButtonText,
                                          handler->GetName(), "HandleCallbackSuccess",
                                          "HandleCallbackCancel");
    else
        handler->RunCallbacks(AlertResult::Success);
}

void Alert::ShowComplexAlert(const std::string& heading, const std::string& msg,
                             const std::string& cancelButtonText, const std::string& confirmButtonText,
                             const std::string& altButtonText, AlertHandler::Callback callback)
{
    AlertHandler* handler = HandlerFor(std::move(callback));
    if (OnIOS())
        return;
    if (OnAndroid())
        AndroidAlerts::ShowDialogComplex(heading, msg, confirmButtonText, cancelButtonText, altButtonText,
                                         handler->GetName(), "HandleCallbackSuccess", "HandleCallbackCancel",
                                         "HandleCallbackAlt");
    else
        handler->RunCallbacks(AlertResult::Success);
}

// The callback comes first here, unlike in ShowConfirmAlert. The answer arrives as an AlertResult
// from a plain AlertHandler, not as an option index.
void Alert::ShowActionSheet(AlertHandler::Callback callback, const std::string& heading,
                            const std::string& message, const std::string& cancel, const std::string& confirm)
{
    ShowConfirmAlert(heading, message, cancel, confirm, std::move(callback));
}

void Alert::ShowActionSheet(AlertHandler::Callback callback, const std::string& heading,
                            const std::string& message, const std::string& cancel, const std::string& confirm,
                            const std::string& alt)
{
    ShowComplexAlert(heading, message, cancel, confirm, alt, std::move(callback));
}

void Alert::ShowEmailView(const std::string& recipient, const std::string& subject, const std::string& body)
{
    if (OnIOS())
        return;
    // The mail link goes to the system's link handler, on Android as elsewhere.
    AndroidAlerts::ShowEmail(recipient, subject, body);
}

}  // namespace holms
