/*
 * Passes whole-file reading on to the content file reader, result and error text unchanged.
 */
#include "engine/content/TextFile.h"

#include "engine/content/internal/ContentFiles.h"

namespace engine
{
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error)
{
    return internal::ReadFileText(file, text, error);
}

}  // namespace engine
