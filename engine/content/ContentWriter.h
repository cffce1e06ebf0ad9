#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/json/Json.h"

namespace engine
{
class DataAsset;
class GameObject;

/// Writes scenes, blueprints and data assets in the form the loaders read (content/README.md), so that
/// what is built in code can be stored and read back unchanged. References to objects written along
/// get ids (only those referred to keep them); references to stored assets become their paths;
/// anything else cannot be expressed in a file and is reported and written as none, as is a component
/// of an unregistered type (left out). `label` names the file in those reports.
class ContentWriter
{
public:
    /// {"objects": [...]}: the scene's root objects, in order.
    static Json WriteScene(Scene scene, const std::string& label = "a written scene");
    /// {"root": {...}}: the object and everything beneath it.
    static Json WriteBlueprint(GameObject& root, const std::string& label = "a written blueprint");
    /// {"type": "...", "fields": {...}}; a data asset of an unregistered type is reported and written
    /// as an empty object.
    static Json WriteDataAsset(DataAsset& asset, const std::string& label = "a written data asset");

    /// Indented text, as the content folder's files are kept.
    static std::string ToText(const Json& document);
};

}  // namespace engine
