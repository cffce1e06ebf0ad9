#pragma once

// A folder of a test's own under the system's temporary folder. Header only, so that the benchmarks,
// which do not link the test support library, use it too.

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::test
{
/// A fresh, empty folder under the system's temporary folder, made by the constructor and removed with
/// everything in it by the destructor. Held by a test or its fixture it goes even when an assertion
/// fails: a failed assertion returns from the test, whose locals and fixture are then destroyed. Its
/// name is the prefix and six random characters (`mkdtemp`), so no two live folders share a name, across
/// every process: test programs run in parallel, and the default and sanitizer builds run the same tests.
///
///     const TempFolder folder("holms-saves");
///     folder.Write("scenes/Level.scene.json", text);
///     options.dataDir = (folder / "data").string();  // not made: the game makes it when it saves
class TempFolder
{
public:
    explicit TempFolder(std::string_view prefix = "holms-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    /// A path below the folder; nothing is made.
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path / relative; }

    /// Writes `text` to a file below the folder, as it stands (no line-end translation), making the folders
    /// on the way; returns its path. A file that cannot be written throws, which fails the test.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const
    {
        const std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream.close();
        if (!stream)
            throw std::runtime_error("cannot write " + file.string());
        return file;
    }
    /// Removes a file or a folder below the folder, with everything in it; none there is no error.
    void Remove(const std::filesystem::path& relative) const
    {
        std::error_code ignored;
        std::filesystem::remove_all(path / relative, ignored);
    }

private:
    std::filesystem::path path;
};

}  // namespace engine::test
