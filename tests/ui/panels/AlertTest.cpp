/*
 * Sends alerts through a simulated Android runtime and checks which result reaches the callback. A
 * request waits in the UI thread queue until RunUiThread builds the dialog; a press or cancel then
 * leaves an answer that the task runner delivers on the game thread during the next Step. Skipping
 * a stage leaves the test without a dialog or a result. Other tests send results by handler name,
 * answer without native dialogs, parse indices, build a mail link and call the listeners directly.
 */
#include "ui/panels/Alert.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/AndroidRuntime.h"
#include "foundation/behaviours/TaskRunner.h"
#include "tests/support/EngineTest.h"
#include "ui/panels/AndroidAlerts.h"

using Button = engine::AndroidAlertDialog::Button;
using engine::AndroidRuntime;
using holms::Alert;
using holms::AlertResult;

namespace
{
class AlertTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The platform decides between a native dialog and an immediate answer, so it is set
        // before a test shows its first alert.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // Answers from the dialogs are delivered in this runner's update, so it has to exist
        // before a dialog is pressed.
        holms::TaskRunner::CreateInstance();
        Step();
    }

    // The callback holds a pointer to the fixture and appends to results, so a test that loops
    // over several alerts clears the list before each one.
    holms::AlertHandler::Callback Record()
    {
        return [this](AlertResult result) { results.push_back(result); };
    }

    /// The UI thread builds the dialogs; the game thread hears the answer in the runner's next update.
    static void RunUiThread() { AndroidRuntime::RunUiThreadQueue(); }

    std::vector<AlertResult> results;
};

TEST_F(AlertTest, AConfirmAlertAnswersWithTheButtonOrCancel)
{
    struct Case
    {
        bool cancel;
        Button button;
        AlertResult expected;
    };
    const Case cases[] = {{false, Button::Positive, AlertResult::Success},
                          {false, Button::Negative, AlertResult::Cancelled},
                          {true, Button::Negative, AlertResult::Cancelled}};
    // Index of the dialog opened in this round. Closed dialogs stay in the runtime's list, so the
    // rounds use 0, 1 and 2, and the list size doubles as a check that nothing was shown early.
    int dialog = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.expected));
        results.clear();
        Alert::ShowConfirmAlert("Heading", "Message", "No", "Yes", Record());
        EXPECT_TRUE(AndroidRuntime::GetShownDialogs().size() == static_cast<size_t>(dialog))
            << "not before the UI thread";
        RunUiThread();
        const auto shown = AndroidRuntime::GetShownDialogs();
        ASSERT_EQ(shown.size(), static_cast<size_t>(dialog + 1));
        EXPECT_EQ(shown.back().positive, "Yes");
        EXPECT_EQ(shown.back().negative, "No");
        EXPECT_TRUE(c.cancel ? AndroidRuntime::CancelDialog(dialog)
                             : AndroidRuntime::PressDialogButton(dialog, c.button));
        EXPECT_TRUE(results.empty()) << "the answer waits for the game thread";
        Step();
        EXPECT_EQ(results, (std::vector<AlertResult>{c.expected}));
        EXPECT_TRUE(Alert::handlers.empty()) << "a handler answers once and goes";
        ++dialog;
    }
}

// The single button of an info alert takes the negative slot, yet its result is Success.
// Cancelling gives the same answer, unlike a confirm alert, where it gives Cancelled.
TEST_F(AlertTest, AnInfoAlertShowsOneNegativeButtonAndAnswersSuccessEvenWhenCancelled)
{
    Alert::ShowInfoAlert("Missing data", "Reinstall the game", "OK", Record());
    RunUiThread();
    const auto shown = AndroidRuntime::GetShownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].negative, "OK");
    EXPECT_FALSE(shown[0].positive.has_value());
    AndroidRuntime::CancelDialog(0);
    Step();
    EXPECT_EQ(results, (std::vector<AlertResult>{AlertResult::Success}));
}

// Both alerts are open at once and are answered before a single Step, so each result has to find
// its own handler. Results are addressed by handler name, which is why the two names must differ.
TEST_F(AlertTest, TwoOpenAlertsEachAnswerTheirOwnCallbacks)
{
    std::vector<AlertResult> second;
    Alert::ShowComplexAlert("A", "a", "No", "Yes", "Maybe", Record());
    Alert::ShowConfirmAlert("B", "b", "No", "Yes", [&](AlertResult result) { second.push_back(result); });
    ASSERT_EQ(Alert::handlers.size(), 2u);
    EXPECT_NE(Alert::handlers[0]->GetName(), Alert::handlers[1]->GetName());
    RunUiThread();
    AndroidRuntime::PressDialogButton(0, Button::Neutral);
    AndroidRuntime::PressDialogButton(1, Button::Positive);
    EXPECT_FALSE(AndroidRuntime::PressDialogButton(1, Button::Negative)) << "a closed dialog";
    Step();
    EXPECT_EQ(results, (std::vector<AlertResult>{AlertResult::Alternate}));
    EXPECT_EQ(second, (std::vector<AlertResult>{AlertResult::Success}));
}

TEST_F(AlertTest, AResultForAGoneHandlerIsDropped)
{
    Alert::ShowConfirmAlert("A", "a", "No", "Yes", Record());
    // Copied before the first result is sent, because answering removes the handler from the list.
    const std::string name = Alert::handlers[0]->GetName();
    Alert::SendResult(name, "HandleCallbackCancel");
    // The name no longer matches a handler, so this second result has nowhere to go and the list
    // keeps its one entry.
    Alert::SendResult(name, "HandleCallbackSuccess");
    EXPECT_EQ(results, (std::vector<AlertResult>{AlertResult::Cancelled}));
}

TEST_F(AlertTest, WithoutNativeDialogsAConfirmAnswersSuccessAtOnce)
{
    // Replaces the platform chosen in SetUp. The result is there without RunUiThread or Step, so
    // callers must be ready for their callback to run inside the call.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Alert::ShowConfirmAlert("A", "a", "No", "Yes", Record());
    EXPECT_EQ(results, (std::vector<AlertResult>{AlertResult::Success}));
    EXPECT_TRUE(AndroidRuntime::GetShownDialogs().empty());
}

// The whole text has to be a number: 3x gives -1 and not 3. A genuine -1 gives the same value, so
// a caller cannot tell it from text that failed to parse.
TEST(ActionSheetAlertHandler, ResultIndicesParseOrBecomeMinusOne)
{
    EXPECT_EQ(holms::ActionSheetAlertHandler::GetResultIndex("2"), 2);
    EXPECT_EQ(holms::ActionSheetAlertHandler::GetResultIndex("-1"), -1);
    EXPECT_EQ(holms::ActionSheetAlertHandler::GetResultIndex("two"), -1);
    EXPECT_EQ(holms::ActionSheetAlertHandler::GetResultIndex(""), -1);
    EXPECT_EQ(holms::ActionSheetAlertHandler::GetResultIndex("3x"), -1);
}

TEST_F(AlertTest, TheMailComposerGetsAnEscapedLink)
{
    Alert::ShowEmailView("help@example.com", "Hi there", "a&b");
    ASSERT_EQ(engine::Application::GetOpenedURLs().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(engine::Application::GetOpenedURLs()[0].rfind("mailto:help@example.com?subject=Hi", 0), 0u);
    // A raw ampersand would end the body field of the link and cut the text short, so it must not
    // appear unescaped.
    EXPECT_EQ(engine::Application::GetOpenedURLs()[0].find("a&b"), std::string::npos);
}

}  // namespace

namespace
{
using Response = holms::AndroidAlerts::AlertResponse;

// The listeners are called directly, without the runtime or the runner, so their answers are
// recorded inside each call.
TEST(AndroidAlertsListeners, EachAnswersItsOwnResponse)
{
    std::vector<Response> heard;
    const holms::AndroidAlerts::AlertDismissedDelegate record = [&](Response r) { heard.push_back(r); };
    const holms::AndroidAlerts::ClickListener alternate(Response::Alternate, record);
    // The listener keeps the response it was built with; two different buttons both give
    // Alternate.
    alternate.onClick(Button::Positive);
    alternate.onClick(Button::Negative);
    const holms::AndroidAlerts::CancelListener cancel(record);
    cancel.onCancel();
    EXPECT_EQ(heard, (std::vector<Response>{Response::Alternate, Response::Alternate, Response::Cancel}))
        << "the response is the listener's, not the button Android names";
    EXPECT_EQ(cancel.toString(), "[AlertCancelListener]");

    const holms::AndroidAlerts::ClickListener silent(Response::OKAY, nullptr);
    silent.onClick(Button::Positive);
    holms::AndroidAlerts::CancelListener(nullptr).onCancel();
    EXPECT_EQ(heard.size(), 3u) << "no callback: nothing to answer";
}

// Each round opens a new dialog and presses a different button. The runtime keeps earlier dialogs,
// so round i works on dialog i. Swapped listeners would show up as the wrong result for a button.
TEST_F(AlertTest, EveryDialogButtonCarriesItsOwnClickListener)
{
    const Button buttons[] = {Button::Positive, Button::Negative, Button::Neutral};
    const AlertResult expected[] = {AlertResult::Success, AlertResult::Cancelled, AlertResult::Alternate};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        results.clear();
        Alert::ShowComplexAlert("Heading", "Message", "No", "Yes", "Later", Record());
        RunUiThread();
        const engine::AndroidAlertDialog shown = AndroidRuntime::GetShownDialogs().back();
        EXPECT_FALSE(shown.onClick) << "no shared click listener";
        EXPECT_TRUE(shown.positiveListener && shown.negativeListener && shown.neutralListener);
        EXPECT_EQ(shown.neutral, "Later");
        EXPECT_TRUE(shown.cancelable);
        ASSERT_TRUE(AndroidRuntime::PressDialogButton(i, buttons[i]));
        Step();
        EXPECT_EQ(results, (std::vector<AlertResult>{expected[i]}));
    }
}

}  // namespace
