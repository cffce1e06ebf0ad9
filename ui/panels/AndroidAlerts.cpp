/*
 * Carries a dialog request to Android's UI thread and the answer back to the game thread. The
 * ShowDialog methods wrap the receiver's name and operation names in a callback for showDialog,
 * which builds the dialog in a UI thread task; SetupButton gives a button a ClickListener holding
 * a fixed response. A press or a cancel runs the callback on the UI thread, and SendOnGameThread
 * queues Alert::SendResult for the game thread. Nothing is stored between calls: the state lives
 * in the copies the lambdas hold.
 */
#include "ui/panels/AndroidAlerts.h"

#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/text/Format.h"
#include "engine/web/WebRequest.h"
#include "foundation/behaviours/TaskRunner.h"
#include "ui/panels/Alert.h"

namespace holms
{
namespace
{
using Response = AndroidAlerts::AlertResponse;

/// The step queued for the game thread: the receiving object by name, then the operation.
void SendOnGameThread(const std::string& objectName, const std::string& operation)
{
    if (operation.empty())
        return;
    // The strings are captured by copy, since the task can outlive the references passed in. Going
    // through the queue also keeps Alert's handler list, which has no lock, off the UI thread.
    TaskRunner::RunOnGameThread([objectName, operation] { Alert::SendResult(objectName, operation); });
}
}  // namespace

AndroidAlerts::ClickListener::ClickListener(AlertResponse response, AlertDismissedDelegate callback)
    : response(response), callback(std::move(callback))
{
}

void AndroidAlerts::ClickListener::onClick(engine::AndroidAlertDialog::Button /*which*/) const
{
    if (callback)
        callback(response);
}

AndroidAlerts::CancelListener::CancelListener(AlertDismissedDelegate callback) : callback(std::move(callback))
{
}

void AndroidAlerts::CancelListener::onCancel() const
{
    if (callback)
        callback(Response::Cancel);
}

void AndroidAlerts::SetupButton(engine::AndroidAlertDialog& builder, const AlertDismissedDelegate& callback,
                                const std::string& label, const std::string& functionName,
                                AlertResponse response)
{
    if (label.empty())
        return;
    // `text` and `listener` are chosen as a pair, so label and action land on the same button; an
    // unknown name logs an error and leaves the builder unchanged.
    std::optional<std::string>* text = nullptr;
    std::function<void(engine::AndroidAlertDialog::Button)>* listener = nullptr;
    if (functionName == "setPositiveButton")
    {
        text = &builder.positive;
        listener = &builder.positiveListener;
    }
    else if (functionName == "setNegativeButton")
    {
        text = &builder.negative;
        listener = &builder.negativeListener;
    }
    else if (functionName == "setNeutralButton")
    {
        text = &builder.neutral;
        listener = &builder.neutralListener;
    }
    else
    {
        engine::LogError(engine::Format("AndroidAlerts: no dialog button is set with '{0}'", functionName));
        return;
    }
    *text = label;
    *listener = [click = ClickListener(response, callback)](engine::AndroidAlertDialog::Button which)
    { click.onClick(which); };
}

void AndroidAlerts::showDialog(const std::string& title, const std::string& message,
                               AlertDismissedDelegate callback, const std::string& cancelButtonString,
                               const std::string& okButtonString, const std::string& altButtonString)
{
    // The task may run after showDialog has returned, so `[=]` copies the strings and the
    // callback; capturing by reference would leave them dangling.
    engine::AndroidRuntime::RunOnUiThread(
        [=]
        {
            engine::AndroidAlertDialog builder;
            builder.title = title;
            builder.message = message;
            builder.cancelable = true;
            builder.onCancel = [cancel = CancelListener(callback)] { cancel.onCancel(); };
            SetupButton(builder, callback, okButtonString, "setPositiveButton", Response::OKAY);
            SetupButton(builder, callback, altButtonString, "setNeutralButton", Response::Alternate);
            SetupButton(builder, callback, cancelButtonString, "setNegativeButton", Response::Cancel);
            engine::AndroidRuntime::ShowAlertDialog(std::move(builder));
        });
}

void AndroidAlerts::ShowDialogOK(const std::string& title, const std::string& message,
                                 const std::string& okButton)
{
    // The callback does nothing, as no receiver was named. The label goes in the cancel slot, and
    // the empty labels leave out the other two buttons.
    showDialog(
        title, message, [](Response) {}, okButton, "", "");
}

void AndroidAlerts::ShowDialogOK(const std::string& title, const std::string& message,
                                 const std::string& okButton, const std::string& callbackObj,
                                 const std::string& callbackFunc)
{
    // The response is ignored: the button and a cancel both send `callbackFunc`, so an info alert
    // gives the same answer for either ending.
    showDialog(
        title, message, [=](Response) { SendOnGameThread(callbackObj, callbackFunc); }, okButton, "", "");
}

void AndroidAlerts::ShowDialogOKCancel(const std::string& title, const std::string& message,
                                       const std::string& okButton, const std::string& cancelButton,
                                       const std::string& callbackObj, const std::string& callbackFuncConfirm,
                                       const std::string& callbackFuncCancel)
{
    // Anything but OKAY counts as cancel, so the back key and the cancel button send the same
    // operation.
    showDialog(
        title, message,
        [=](Response response) {
            SendOnGameThread(callbackObj,
                             response == Response::OKAY ? callbackFuncConfirm : callbackFuncCancel);
        },
        cancelButton, okButton, "");
}

void AndroidAlerts::ShowDialogComplex(const std::string& title, const std::string& message,
                                      const std::string& okButton, const std::string& cancelButton,
                                      const std::string& altButton, const std::string& callbackObj,
                                      const std::string& callbackSuccessFunc,
                                      const std::string& callbackFailureFunc,
                                      const std::string& callBackAltFunc)
{
    // showDialog takes the cancel label before the OK label, the reverse of this method's own
    // parameters; as both are strings, a swap would compile and put each label on the other's
    // button.
    showDialog(
        title, message,
        [=](Response response)
        {
            // The neutral button, for example, answers Alternate, which sends `callBackAltFunc`;
            // from Alert::ShowComplexAlert that is "HandleCallbackAlt", and the caller's callback
            // receives AlertResult::Alternate.
            switch (response)
            {
                case Response::OKAY:
                    SendOnGameThread(callbackObj, callbackSuccessFunc);
                    break;
                case Response::Cancel:
                    SendOnGameThread(callbackObj, callbackFailureFunc);
                    break;
                case Response::Alternate:
                    SendOnGameThread(callbackObj, callBackAltFunc);
                    break;
            }
        },
        cancelButton, okButton, altButton);
}

void AndroidAlerts::ShowEmail(const std::string& recipient, const std::string& subject,
                              const std::string& body)
{
    // Subject and body are escaped because a raw `&` in them would end the field: an unescaped
    // subject "Q&A" would be read as "Q".
    engine::Application::OpenURL(engine::Format("mailto:{0}?subject={1}&body={2}", recipient,
                                                engine::WebRequest::EscapeURL(subject),
                                                engine::WebRequest::EscapeURL(body)));
}

}  // namespace holms
