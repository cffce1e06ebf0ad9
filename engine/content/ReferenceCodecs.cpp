/*
 * Holds the type-independent half of the reference codec; the templates in the header add the cast
 * to the field's type. The JSON kind picks the route: null is no target, an integer goes to
 * `ResolveId`, a string to `ResolvePath`, and other kinds are reported. The lookup itself is done
 * by the `ContentReferences` found in the context.
 */
#include "engine/content/ReferenceCodecs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"

namespace engine::reference_codec
{
namespace
{
ContentReferences* Services(FieldContext& context)
{
    return context.Services<ContentReferences>();
}

// A component 'Camera' on 'Player' reads "the Camera of 'Player'", an asset "'Player', a
// Settings".
std::string Describe(const Object& target)
{
    const std::string type = TypeDisplayName(typeid(target));
    if (const auto* component = dynamic_cast<const Component*>(&target))
        return fmt::format("the {} of '{}'", type, component->GetName());
    return fmt::format("'{}', a {}", target.GetName(), type);
}
}  // namespace

std::string TypeDisplayName(const std::type_info& type)
{
    if (const TypeInfo* info = TypeRegistry::FindByType(type))
        return info->name;
    int status = 0;
    // `__cxa_demangle` returns memory from `malloc`, hence `free` as the deleter. If it fails, the
    // raw `type.name()` is used instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return TypeRegistry::PlainName(status == 0 && demangled ? demangled.get() : type.name());
}

bool ReadTarget(const Json& in, Object*& target, FieldContext& context)
{
    target = nullptr;
    if (in.is_null())
        return true;
    ContentReferences* services = Services(context);
    if (in.is_number_integer())
    {
        if (!services)
        {
            context.Error("a reference by id needs a scene or blueprint file to resolve it");
            return false;
        }
        // An unsigned value past `INT64_MAX` does not fit the id type: 9223372036854775808 is
        // passed on as -1 instead of wrapping to some other negative number.
        const int64_t id = in.is_number_unsigned() && in.get<uint64_t>() > INT64_MAX ? -1 : in.get<int64_t>();
        target = services->ResolveId(id, context);
        return target != nullptr;
    }
    if (in.is_string())
    {
        if (!services)
        {
            context.Error("a reference by resource path needs the resource store to resolve it");
            return false;
        }
        target = services->ResolvePath(in.get_ref<const std::string&>(), context);
        return target != nullptr;
    }
    field_kinds::ReportWrongKind(in, "a reference (an id, a resource path or null)", context);
    return false;
}

void WriteTarget(const Object* target, Json& out, FieldContext& context)
{
    // Set first, so a target that cannot be written here leaves a valid null behind along with the
    // error.
    out = nullptr;
    if (!target)
        return;
    if (ContentReferences* services = Services(context))
    {
        services->WriteTarget(*target, out, context);
        return;
    }
    context.Error(
        fmt::format("a reference to {} can only be written into a content file", Describe(*target)));
}

// The description uses the target's runtime type, so the message names what was found as well as
// what the field wanted.
void ReportWrongTarget(const Object& target, const std::type_info& expected, FieldContext& context)
{
    context.Error(fmt::format("{} is not a {}", Describe(target), TypeDisplayName(expected)));
}

}  // namespace engine::reference_codec
