/*
 * Ties a scene's painting tags to a colour group and to the vertex-paint groups that carry those
 * tags. The class holds data only: Fields exposes its three members to a visitor, and finding or
 * blending groups is left to its users.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/behaviours/SceneSingletonBehaviour.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"
#include "rendering/vertexpaint/VertexPaintGroup.h"

namespace holms
{
/// The scene's list of painting tags, its colour group and the vertex-paint group of each tag.
class VertexPaintController : public SceneSingletonBehaviour<VertexPaintController>
{
public:
    struct TaggedVertexPaintGroup
    {
        const std::string& tag() const { return _tag; }

        template <class V>
        void Fields(V& v)
        {
            // The key has no underscore, unlike the member, so content depends on this string and
            // not on the member's name.
            v("tag", _tag);
            v("group", group);
        }

        std::string _tag;
        engine::Ref<VertexPaintGroup> group;
    };

    template <class V>
    void Fields(V& v)
    {
        v("vertexPaintTags", vertexPaintTags);
        v("colourGroup", colourGroup);
        v("taggedGroups", taggedGroups);
    }

    std::vector<std::string> vertexPaintTags;
    engine::Ref<VertexPaintColourGroup> colourGroup;
    std::vector<TaggedVertexPaintGroup> taggedGroups;
};

}  // namespace holms
