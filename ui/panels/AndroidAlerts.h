#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/AndroidRuntime.h"

namespace holms
{
/// Android's native dialogs: built and shown on Android's UI thread; the pressed button is handed back
/// to the game thread, where it is sent by name to the receiving object.
class AndroidAlerts
{
public:
    enum class AlertResponse : int32_t
    {
        OKAY = 0,
        Cancel = 1,
        Alternate = 2,
    };
    using AlertDismissedDelegate = std::function<void(AlertResponse)>;

    /// A dialog button's `android.content.DialogInterface$OnClickListener`: whichever button Android
    /// reports, it answers its own response. Called on Android's UI thread.
    class ClickListener
    {
    public:
        static constexpr const char* kInterfaceName = "android.content.DialogInterface$OnClickListener";

        ClickListener(AlertResponse response, AlertDismissedDelegate callback);
        void onClick(engine::AndroidAlertDialog::Button which) const;

    private:
        AlertResponse response;
        AlertDismissedDelegate callback;
    };

    /// The dialog's `android.content.DialogInterface$OnCancelListener` (the back key, a touch outside):
    /// answers `Cancel`. Called on Android's UI thread.
    class CancelListener
    {
    public:
        static constexpr const char* kInterfaceName = "android.content.DialogInterface$OnCancelListener";

        explicit CancelListener(AlertDismissedDelegate callback);
        void onCancel() const;
        std::string toString() const { return "[AlertCancelListener]"; }

    private:
        AlertDismissedDelegate callback;
    };

    /// One button, on the negative side.
    static void ShowDialogOK(const std::string& title, const std::string& message,
                             const std::string& okButton);
    static void ShowDialogOK(const std::string& title, const std::string& message,
                             const std::string& okButton, const std::string& callbackObj,
                             const std::string& callbackFunc);
    static void ShowDialogOKCancel(const std::string& title, const std::string& message,
                                   const std::string& okButton, const std::string& cancelButton,
                                   const std::string& callbackObj, const std::string& callbackFuncConfirm,
                                   const std::string& callbackFuncCancel);
    static void ShowDialogComplex(const std::string& title, const std::string& message,
                                  const std::string& okButton, const std::string& cancelButton,
                                  const std::string& altButton, const std::string& callbackObj,
                                  const std::string& callbackSuccessFunc,
                                  const std::string& callbackFailureFunc, const std::string& callBackAltFunc);
    static void ShowEmail(const std::string& recipient, const std::string& subject, const std::string& body);

private:
    /// An empty label leaves its button out.
    static void showDialog(const std::string& title, const std::string& message,
                           AlertDismissedDelegate callback, const std::string& cancelButtonString,
                           const std::string& okButtonString, const std::string& altButtonString);
    /// Gives the button `functionName` names ("setPositiveButton", "setNegativeButton",
    /// "setNeutralButton") its label and a `ClickListener` with `response`; nothing without a label.
    static void SetupButton(engine::AndroidAlertDialog& builder, const AlertDismissedDelegate& callback,
                            const std::string& label, const std::string& functionName,
                            AlertResponse response);
};

}  // namespace holms
