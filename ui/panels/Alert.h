#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
enum class AlertResult : int32_t
{
    Success = 0,
    Cancelled = -1,
    Alternate = 1,
};
ENUM_NAMES(AlertResult, Success, Cancelled, Alternate)

/// The receiver of one native dialog's result, addressed by its object's name. It answers its callbacks
/// once and is then destroyed.
class AlertHandler : public engine::Behaviour
{
public:
    using Callback = std::function<void(AlertResult)>;

    void AddCallback(Callback callback) { callbacks.push_back(std::move(callback)); }
    const std::string& GetName() const { return GetGameObject()->GetName(); }
    void RunCallbacks(AlertResult result);

    /// The result operations the platform layer reaches by name.
    void HandleCallbackSuccess() { RunCallbacks(AlertResult::Success); }
    void HandleCallbackCancel() { RunCallbacks(AlertResult::Cancelled); }
    void HandleCallbackAlt() { RunCallbacks(AlertResult::Alternate); }
    /// Runs the operation of that name; false for a name it does not have.
    virtual bool Receive(std::string_view operation);

    std::vector<Callback> callbacks;
    bool hasResponded = false;
};

/// A handler whose result is the text of an option index.
class ActionSheetAlertHandler : public AlertHandler
{
public:
    void HandleCallback(const std::string& index)
    {
        RunCallbacks(static_cast<AlertResult>(GetResultIndex(index)));
    }
    /// The index, or -1 when the text is not an integer.
    static int GetResultIndex(const std::string& text);
};

/// Native system dialogs, platform-neutral: each dialog with a callback gets a uniquely named handler,
/// and the platform layer sends the result to that name. Texts are already localised.
class Alert
{
public:
    static constexpr const char* HANDLER_NAME = "_AlertHandler{0}";

    static void ShowInfoAlert(const std::string& heading, const std::string& msg,
                              const std::string& cancelButtonText);
    /// The callback receives `Success` however the dialog ends.
    static void ShowInfoAlert(const std::string& heading, const std::string& msg,
                              const std::string& cancelButtonText, AlertHandler::Callback callback);
    /// Confirm gives `Success`, cancel `Cancelled`; at once `Success` where there are no native dialogs.
    static void ShowConfirmAlert(const std::string& heading, const std::string& msg,
                                 const std::string& cancelButtonText, const std::string& confirmButtonText,
                                 AlertHandler::Callback callback);
    /// As confirm, and the third button gives `Alternate`.
    static void ShowComplexAlert(const std::string& heading, const std::string& msg,
                                 const std::string& cancelButtonText, const std::string& confirmButtonText,
                                 const std::string& altButtonText, AlertHandler::Callback callback);
    static void ShowActionSheet(AlertHandler::Callback callback, const std::string& heading,
                                const std::string& message, const std::string& cancel,
                                const std::string& confirm);
    static void ShowActionSheet(AlertHandler::Callback callback, const std::string& heading,
                                const std::string& message, const std::string& cancel,
                                const std::string& confirm, const std::string& alt);
    static void ShowEmailView(const std::string& recipient, const std::string& subject,
                              const std::string& body);

    template <class T>
    static T* CreateHandler()
    {
        engine::GameObject* object = engine::GameObject::Create(GenerateHandlerName());
        engine::Object::DontDestroyOnLoad(object);
        T* handler = object->AddComponent<T>();
        handlers.emplace_back(handler);
        return handler;
    }
    static std::string GenerateHandlerName();
    static void DestroyHandler(AlertHandler* handler);
    /// Delivers a result operation to the handler object of that name; nothing when it is gone.
    static void SendResult(const std::string& objectName, const std::string& operation);

    /// The live handlers, in creation order.
    static inline std::vector<engine::Ref<AlertHandler>> handlers;
};

}  // namespace holms
