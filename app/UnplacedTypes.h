#pragma once

// The types registered for content that no content places: `holms check-content` lists them, so that
// every type the game can read from content is seen to run in the played game (on the road, in a gym
// scene) or is named here as one that cannot run in this build.

#include <compare>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holms::app
{
/// A type registered for content that cannot run in this build, and why.
struct TypeNotRunHere
{
    std::string_view name;
    std::string_view reason;
};

/// The types registered for content that cannot run here, by name.
std::span<const TypeNotRunHere> TypesNotRunHere();

enum class ContentTypeKind
{
    Component,
    DataAsset,
    StateMachineAction,
};

/// "component", "data asset", "state-machine action".
std::string_view ContentTypeKindName(ContentTypeKind kind);

struct ContentType
{
    ContentTypeKind kind = ContentTypeKind::Component;
    std::string name;

    auto operator<=>(const ContentType&) const = default;
};

/// The types that the content folder's files name: the components of the objects of its scenes and
/// blueprints, the types of its data assets and the actions of the states of its state machines. A file
/// that does not read is passed over (the content check reports it).
std::set<ContentType> TypesPlacedBy(const std::filesystem::path& folder);

struct UnplacedType
{
    ContentType type;
    /// The game folder whose registration function registers it ("stagetime"), or "engine".
    std::string folder;
};

/// Every type registered for content (components, data assets, state-machine actions) that `placed`
/// does not hold and that is not one of `TypesNotRunHere`; by folder, then by name.
std::vector<UnplacedType> UnplacedTypes(const std::set<ContentType>& placed);

}  // namespace holms::app
