/*
 * Turns a runtime type into display text by demangling its ABI name and erasing two namespace
 * qualifiers wherever they occur, template arguments included.
 */
#include "foundation/text/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace holms
{
namespace
{
void EraseAll(std::string& text, std::string_view part)
{
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}
}  // namespace

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a malloc buffer, so the deleter has to be free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    EraseAll(name, "(anonymous namespace)::");
    EraseAll(name, "holms::");
    return name;
}

}  // namespace holms
