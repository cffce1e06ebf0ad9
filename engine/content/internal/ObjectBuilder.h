#pragma once

// Builds scene objects from their descriptions in a content document (scenes, blueprints, and the
// copies `Instantiate` makes of live objects). Internal to engine/content.
//
// Two passes: `CreateRoots` / `CreateRoot` make every object and component of the document (from
// their defaults) and note the file-local ids; `ReadFields` then reads every component's stored
// fields, so that a reference may name any object of the document, before or after it. Objects are
// made dormant by the caller (a scene that is loading, or an open CreationBatch): nothing of the game
// runs while they are built but constructors and after-load hooks.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ReferenceCodecs.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/core/Scene.h"

namespace engine
{
class GameObject;
class Transform;
struct TypeInfo;

namespace internal
{
class ObjectBuilder final : public ContentReferences
{
public:
    /// Problems are reported under `fileLabel`; with `reportProblems` false they are only counted.
    explicit ObjectBuilder(std::string fileLabel, bool reportProblems = true);

    /// Makes the object entries of an array as root objects of the scene. `where` names the array in
    /// problems ("objects").
    void CreateRoots(const Json& entries, Scene scene, const std::string& where);
    /// Makes one object entry as a root object of the scene; null when the entry is no object.
    GameObject* CreateRoot(const Json& entry, Scene scene, const std::string& where);
    /// Lets ids of the document name an object outside it (a copy's references to what it was not
    /// copied with).
    void AddOutsideTarget(int64_t id, ObjectId target);
    /// Reads the stored fields of every component made.
    void ReadFields();

    FileProblems& Problems() { return problems; }

    Object* ResolveId(int64_t id, FieldContext& context) override;
    Object* ResolvePath(const std::string& path, FieldContext& context) override;
    void WriteTarget(const Object& target, Json& out, FieldContext& context) override;

private:
    struct PendingFields
    {
        ObjectId component;
        const TypeInfo* type = nullptr;
        const Json* fields = nullptr;
        std::string objectPath;
    };

    GameObject* CreateObject(const Json& entry, Scene scene, GameObject* parent,
                             const std::string& parentPath, const std::string& where);
    void ReadId(const Json& entry, const Object& target, const std::string& objectPath,
                const std::string& field);
    void ReadTransform(const Json& entry, Transform& transform, const std::string& objectPath);
    void AddComponents(const Json& list, GameObject& object, const std::string& objectPath);

    FileProblems problems;
    std::unordered_map<int64_t, ObjectId> ids;
    std::unordered_map<int64_t, ObjectId> outside;
    std::vector<PendingFields> pending;
};

}  // namespace internal
}  // namespace engine
