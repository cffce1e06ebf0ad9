/*
 * Passes a photo or a text on to the operating system and decides beforehand which paths may go.
 * ShareFile checks the path and then picks the platform's way: an Android send intent, or opening
 * the containing folder. ShareMessage goes straight to the same intent code with an empty path,
 * which is what makes the intent a text share.
 */
#include "ui/share/MobileShareAction.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/log/LogFormat.h"
#include "engine/platform/AndroidRuntime.h"
#include "platform/DeviceUtils.h"

namespace holms
{
namespace
{
constexpr const char* kActionSend = "android.intent.action.SEND";
}  // namespace

bool MobileShareAction::IsPlainFileName(const std::string& name)
{
    // Refuses ".." anywhere in the name, so "a..b.png" fails as well.
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there,
    // count as control characters and get UTF-8 names refused.
    return std::none_of(
        name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20; });
}

bool MobileShareAction::IsInPicturesFolder(const std::string& path, std::string& why)
{
    const std::string folder = DeviceUtils::GetWritablePublicFilePath();
    if (folder.empty())
    {
        why = "there is no pictures folder";
        return false;
    }
    // The added slash keeps out sibling folders: with the folder "/p/Pictures", the path
    // "/p/PicturesOld/a.png" must not match.
    if (!path.starts_with(folder + "/"))
    {
        why = "not in the pictures folder";
        return false;
    }
    // What follows the slash must be a bare name, so "sub/a.png" and an empty rest are both
    // refused.
    if (!IsPlainFileName(path.substr(folder.size() + 1)))
    {
        why = "not a plain file name";
        return false;
    }
    return true;
}

void MobileShareAction::ShareFile(const std::string& filepath, const std::string& subject,
                                  const std::string& message, const std::string& /*url*/)
{
    const engine::RuntimePlatform platform = engine::Application::GetPlatform();
    if (platform == engine::RuntimePlatform::IPhonePlayer)
        return;
    std::string why;
    // An empty path skips the check, since on Android it stands for a share of subject and message
    // alone.
    if (!filepath.empty() && !IsInPicturesFolder(filepath, why))
    {
        engine::LogErrorFormat("Refused to share [{0}]: {1}", filepath, why);
        return;
    }
    if (platform == engine::RuntimePlatform::Android)
    {
        ShareOnAndroid(filepath, subject, message);
        return;
    }
    // The folder goes to the system as it stands, never through a shell.
    const size_t slash = filepath.rfind('/');
    // Cuts the file name off: "/p/Pictures/a.png" opens "/p/Pictures".
    engine::Application::OpenURL(slash == std::string::npos ? filepath : filepath.substr(0, slash));
}

void MobileShareAction::ShareMessage(const std::string& message)
{
    if (engine::Application::GetPlatform() == engine::RuntimePlatform::Android)
        ShareOnAndroid({}, {}, message);
}

void MobileShareAction::ShareOnAndroid(const std::string& filepath, const std::string& subject,
                                       const std::string& message)
{
    engine::AndroidSendIntent intent;
    intent.action = kActionSend;
    if (!subject.empty())
    {
        intent.subject = subject;
        intent.title = subject;
    }
    if (!message.empty())
        intent.text = message;
    if (!filepath.empty())
    {
        intent.type = "image/*";
        const auto uri = engine::AndroidRuntime::GetUriForFile(kFileProviderAuthority, filepath);
        // Without a content URI nothing is started, not even a share of the texts.
        if (uri.Failed())
        {
            engine::LogErrorFormat("Sharing failed: {0}", uri.error);
            return;
        }
        const auto exists = engine::AndroidRuntime::FileExists(filepath);
        // Only for the log line: removes the scheme and authority, leaving the URI's path.
        const std::string prefix = std::string("content://") + kFileProviderAuthority;
        engine::LogMessageFormat("File exist : [{0}] Path is : [{1}]", exists.value,
                                 uri.value.substr(prefix.size()));
        // Stream and read grant are set together; when the file is not there, the intent still
        // goes out with its texts.
        if (exists.value)
        {
            intent.stream = uri.value;
            // Without the grant the receiving app cannot open the content URI.
            intent.flags |= engine::AndroidSendIntent::FLAG_GRANT_READ_URI_PERMISSION;
        }
    }
    else
        intent.type = "text/plain";
    const auto started = engine::AndroidRuntime::StartActivity(intent);
    if (started.Failed())
        engine::LogErrorFormat("Sharing failed: {0}", started.error);
}

}  // namespace holms
