/*
 * Turns live objects into the JSON that the loaders read, and finished JSON into text. A scene or
 * blueprint goes through one ObjectWriter in a fixed order: collect the objects, write them, then
 * strip the ids that nothing referred to. A data asset is written by its registered type's own
 * field writer instead, with its field errors gathered first and reported under the label
 * afterwards. Turning a document into text is a separate step that needs nothing from the writing.
 */
#include "engine/content/ContentWriter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/content/internal/ObjectWriter.h"
#include "engine/core/GameObject.h"

namespace engine
{
namespace
{
// Serves the references of a lone data asset. No object ids are handed out here, so every target
// goes straight to the asset form. The two resolving methods belong to reading; here they report
// an error and give null.
class AssetReferenceWriter final : public ContentReferences
{
public:
    Object* ResolveId(int64_t, FieldContext& context) override
    {
        context.Error("references are not read while a file is written");
        return nullptr;
    }
    Object* ResolvePath(const std::string&, FieldContext& context) override
    {
        context.Error("references are not read while a file is written");
        return nullptr;
    }
    void WriteTarget(const Object& target, Json& out, FieldContext& context) override
    {
        internal::WriteAssetReference(target, out, context, ", so the reference is written as none");
    }
};
bool IsScalar(const Json& value)
{
    return !value.is_array() && !value.is_object();
}

// Four-space indentation like the hand-written files, but an array of plain values (a vector, a
// colour, a curve key) stays on one line.
void AppendText(const Json& value, int depth, std::string& text)
{
    // Members are indented by `inner` and the closing bracket by `outer`: at depth 1 that is eight
    // and four spaces.
    const std::string inner(static_cast<size_t>(depth + 1) * 4, ' ');
    const std::string outer(static_cast<size_t>(depth) * 4, ' ');
    if (value.is_object())
    {
        if (value.empty())
        {
            text += "{}";
            return;
        }
        text += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items())
        {
            text += first ? "" : ",\n";
            first = false;
            // The key passes through DumpJson as a JSON string, which gives it its quotes and
            // escapes.
            text += inner + DumpJson(Json(key)) + ": ";
            AppendText(member, depth + 1, text);
        }
        text += "\n" + outer + "}";
        return;
    }
    if (value.is_array())
    {
        // True for an empty array too, which therefore becomes "[]". [1, 2] stays on one line,
        // while [[1, 2], [3]] gives each inner array its own line.
        if (std::all_of(value.begin(), value.end(), IsScalar))
        {
            text += "[";
            for (size_t i = 0; i < value.size(); ++i)
                text += (i == 0 ? "" : ", ") + DumpJson(value[i]);
            text += "]";
            return;
        }
        text += "[\n";
        for (size_t i = 0; i < value.size(); ++i)
        {
            text += (i == 0 ? "" : ",\n") + inner;
            AppendText(value[i], depth + 1, text);
        }
        text += "\n" + outer + "]";
        return;
    }
    text += DumpJson(value);
}
}  // namespace

Json ContentWriter::WriteScene(Scene scene, const std::string& label)
{
    internal::ObjectWriter writer(label, false);
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    // Every root is collected before any is written, since an object may refer to one under a
    // later root.
    for (GameObject* root : roots)
        writer.Collect(*root);
    Json objects = Json::array();
    for (GameObject* root : roots)
        objects.push_back(writer.WriteObject(*root));
    // Waits until all roots are written: the last one may still refer to an object in the first.
    for (Json& entry : objects)
        writer.StripUnusedIds(entry);
    Json document = Json::object();
    document["objects"] = std::move(objects);
    return document;
}

Json ContentWriter::WriteBlueprint(GameObject& root, const std::string& label)
{
    internal::ObjectWriter writer(label, false);
    writer.Collect(root);
    Json entry = writer.WriteObject(root);
    writer.StripUnusedIds(entry);
    Json document = Json::object();
    document["root"] = std::move(entry);
    return document;
}

Json ContentWriter::WriteDataAsset(DataAsset& asset, const std::string& label)
{
    internal::FileProblems problems(label);
    const TypeInfo* type = TypeRegistry::FindByType(typeid(asset));
    // A type registered as another kind is turned down like an unknown one.
    if (!type || type->kind != TypeKind::DataAsset)
    {
        problems.Report(asset.GetName(), "type",
                        fmt::format("the data-asset type {} is not registered, so the asset is not written",
                                    reference_codec::TypeDisplayName(typeid(asset))));
        return Json::object();
    }
    FieldErrors errors;
    FieldContext context(errors);
    AssetReferenceWriter references;
    // Must be set before the fields are written, as codecs look for the reference service in the
    // context.
    context.services = &references;
    Json fields;
    type->writeFields(asset, fields, context);
    problems.ReportFieldErrors(errors, type->name, type->name);
    Json document = Json::object();
    document["type"] = type->name;
    document["fields"] = std::move(fields);
    return document;
}

std::string ContentWriter::ToText(const Json& document)
{
    std::string text;
    AppendText(document, 0, text);
    return text + "\n";
}

}  // namespace engine
