#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class CameraShotData;

/// Lets an animation drive the director's layer weights and the weights of named scene shots. A value
/// is written only when its entry is switched on, and a layer weight only when the animated value
/// changes, so other code may set the same weights in between. Outside play the entries that are off
/// show the live values.
class SetCameraWeights : public engine::Behaviour
{
public:
    /// One layer's animated weight.
    struct LayerWeightOverride
    {
        LayerWeightOverride() = default;
        /// Update off, that weight.
        LayerWeightOverride(float value) : weight(value) {}
        operator float() const { return weight; }

        template <class V>
        void Fields(V& v)
        {
            v("update", update);
            v("weight", weight);
        }

        bool update = false;
        float weight = 0.0f;
    };

    /// The animated weight of the scene shot whose object has this name.
    class CameraName
    {
    public:
        template <class V>
        void Fields(V& v)
        {
            v("name", name);
            v("update", update);
            v("weight", weight);
        }

        std::string name;
        bool update = false;
        float weight = 0.0f;
    };

    void Update() override;

    /// The scene shot whose object has this name (remembered for the rest of the run, and looked for
    /// again once it has gone); null when no loaded object of that name carries one.
    static CameraShotData* FindShot(std::string_view shotName);

    template <class V>
    void Fields(V& v)
    {
        v("layerWeightOverrides", layerWeightOverrides);
        v("cameras", cameras);
        v("lastFrame", lastFrame);
    }

    std::vector<LayerWeightOverride> layerWeightOverrides;
    std::vector<CameraName> cameras;
    /// The layer weights last written.
    std::vector<float> lastFrame;

    static inline std::map<std::string, engine::Ref<CameraShotData>, std::less<>> shotMap;
};

}  // namespace holms
