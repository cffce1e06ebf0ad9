#pragma once

#include <string>

namespace holms
{
/// Hands a photo or a message to the platform's sharing. Only files of the pictures folder
/// (`DeviceUtils::GetWritablePublicFilePath`) are ever shared or opened.
class MobileShareAction
{
public:
    /// On Android the share sheet with the file, subject and message; on iOS nothing; elsewhere the
    /// file's folder opens with the system's default handler. `url` is not used by any platform here. A
    /// path that is not a file directly in the pictures folder is refused with a logged error.
    static void ShareFile(const std::string& filepath, const std::string& subject, const std::string& message,
                          const std::string& url);
    /// On Android the share sheet with the message alone; elsewhere nothing.
    static void ShareMessage(const std::string& message);

    /// A plain file name: not empty, not "." or "..", no "..", no path separator, no drive or
    /// absolute form, no control character.
    static bool IsPlainFileName(const std::string& name);
    /// True when `path` is "<pictures folder>/<plain file name>"; else false with the reason in `why`.
    static bool IsInPicturesFolder(const std::string& path, std::string& why);

    /// The authority of the application's file provider.
    static constexpr const char* kFileProviderAuthority = "com.quillhouse.fileprovider";

private:
    static void ShareOnAndroid(const std::string& filepath, const std::string& subject,
                               const std::string& message);
};

}  // namespace holms
