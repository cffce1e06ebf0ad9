#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "foundation/behaviours/SingletonDataAsset.h"

namespace holms
{
/// A list of given names, one per letter, with colours; a tool asset that the game itself does not read.
class ProjectNameGenerator : public SingletonDataAsset<ProjectNameGenerator>
{
public:
    struct NameColor
    {
        template <class V>
        void Fields(V& v)
        {
            v("name", name);
            v("index", index);
            v("colour", colour);
        }

        std::string name;
        int32_t index = 0;
        engine::Color colour = engine::Color::White();
    };

    /// The asset's own name.
    std::string ToString() const { return GetName(); }

    template <class V>
    void Fields(V& v)
    {
        v("randomNames", randomNames);
    }

    std::vector<NameColor> randomNames = DefaultNames();

private:
    static std::vector<NameColor> DefaultNames();
};

}  // namespace holms
