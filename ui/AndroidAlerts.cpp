/*
 * Builds Android alert dialogs and turns the player's answer into an operation on a named object.
 * The ShowDialog variants differ only in the buttons and the response callback they give to
 * showDialog, which builds the dialog on the UI thread. Answers that name an operation go through
 * SendOnGameThread, so the operation runs on the game thread rather than the dialog's. ShowEmail
 * stands apart and just opens a mailto address.
 */
#include "ui/AndroidAlerts.h"

#include "engine/core/Application.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/text/Format.h"
#include "engine/web/WebRequest.h"
#include "foundation/TaskRunner.h"
#include "ui/Alert.h"

namespace holms
{
namespace
{
using Response = AndroidAlerts::AlertResponse;

/// The step queued for the game thread: the receiving object by name, then the operation.
void SendOnGameThread(const std::string& objectName, const std::string& operation)
{
    // An empty operation name means that answer needs no follow-up, so nothing is queued.
    if (operation.empty())
        return;
    // Both names are captured by value, because the references may be gone by the time the queue
    // runs.
    TaskRunner::RunOnGameThread([objectName, operation] { Alert::SendResult(objectName, operation); });
}
}  // namespace

// Shows up to three buttons, one for each label that is not empty. The callback must be callable,
// since it is invoked without a check. The labels come in the order cancel, OK, alternate, which
// the callers below have to follow.
void AndroidAlerts::showDialog(const std::string& title, const std::string& message,
                               AlertDismissedDelegate callback, const std::string& cancelButtonString,
                               const std::string& okButtonString, const std::string& altButtonString)
{
    // Capturing copies keeps the texts and the callback alive, as this method may return before
    // the UI thread builds the dialog.
    engine::AndroidRuntime::RunOnUiThread(
        [=]
        {
            engine::AndroidAlertDialog dialog;
            dialog.title = title;
            dialog.message = message;
            dialog.cancelable = true;
            // Dismissing the dialog without a button gives the same response as the negative
            // button, so callers handle one case for both.
            dialog.onCancel = [callback] { callback(Response::Cancel); };
            if (!okButtonString.empty())
                dialog.positive = okButtonString;
            if (!altButtonString.empty())
                dialog.neutral = altButtonString;
            if (!cancelButtonString.empty())
                dialog.negative = cancelButtonString;
            dialog.onClick = [callback](engine::AndroidAlertDialog::Button button)
            {
                switch (button)
                {
                    case engine::AndroidAlertDialog::Button::Positive:
                        callback(Response::OKAY);
                        break;
                    case engine::AndroidAlertDialog::Button::Neutral:
                        callback(Response::Alternate);
                        break;
                    case engine::AndroidAlertDialog::Button::Negative:
                        callback(Response::Cancel);
                        break;
                }
            };
            engine::AndroidRuntime::ShowAlertDialog(std::move(dialog));
        });
}

// The label goes into the cancel slot, so the only button is the dialog's negative one. The empty
// lambda is needed because showDialog's handlers call the callback unconditionally.
void AndroidAlerts::ShowDialogOK(const std::string& title, const std::string& message,
                                 const std::string& okButton)
{
    showDialog(
        title, message, [](Response) {}, okButton, "", "");
}

// Sends callbackFunc whether the button is pressed or the dialog is cancelled, because the
// response is ignored.
void AndroidAlerts::ShowDialogOK(const std::string& title, const std::string& message,
                                 const std::string& okButton, const std::string& callbackObj,
                                 const std::string& callbackFunc)
{
    showDialog(
        title, message, [=](Response) { SendOnGameThread(callbackObj, callbackFunc); }, okButton, "", "");
}

void AndroidAlerts::ShowDialogOKCancel(const std::string& title, const std::string& message,
                                       const std::string& okButton, const std::string& cancelButton,
                                       const std::string& callbackObj, const std::string& callbackFuncConfirm,
                                       const std::string& callbackFuncCancel)
{
    showDialog(
        title, message,
        [=](Response response) {
            // Anything but OKAY counts as a cancel, which covers the negative button and a
            // dismissed dialog alike.
            SendOnGameThread(callbackObj,
                             response == Response::OKAY ? callbackFuncConfirm : callbackFuncCancel);
        },
        cancelButton, okButton, "");
}

// Gives each of the three responses its own operation. With an empty altButton no neutral button
// is set, so callBackAltFunc is not reached.
void AndroidAlerts::ShowDialogComplex(const std::string& title, const std::string& message,
                                      const std::string& okButton, const std::string& cancelButton,
                                      const std::string& altButton, const std::string& callbackObj,
                                      const std::string& callbackSuccessFunc,
                                      const std::string& callbackFailureFunc,
                                      const std::string& callBackAltFunc)
{
    showDialog(
        title, message,
        [=](Response response)
        {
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
    // Subject and body are escaped because a raw & or # in them would end the field early.
    engine::Application::OpenURL(engine::Format("mailto:{0}?subject={1}&body={2}", recipient,
                                                engine::WebRequest::EscapeURL(subject),
                                                engine::WebRequest::EscapeURL(body)));
}

}  // namespace holms
