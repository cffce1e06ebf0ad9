#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/log/Log.h"

namespace holms::fuzz
{
void QuietLog()
{
    engine::SetLogSink([](const engine::LogEntry&) {});
}

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = []
    {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("holms-fuzz-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path, ignored);
        return path;
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace holms::fuzz
