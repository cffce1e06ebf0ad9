#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "input/RumbleFile.h"

namespace holms
{
/// A debug view of a rumble file: samples one motor's five channels over the whole file and draws each
/// shown channel as a line graph of markers, rebuilt every frame so that edits to the file show at once.
class LineGraphManager : public engine::Behaviour
{
public:
    /// One channel's samples and how to draw them.
    struct GraphData
    {
        template <class V>
        void Fields(V& v)
        {
            v("values", values);
            v("mat", mat);
            v("show", show);
            v("highestValue", highestValue);
        }

        std::vector<float> values;
        engine::Ref<engine::Material> mat;
        bool show = false;
        /// The value drawn at the graph's full height.
        float highestValue = 1.0f;
    };

    void Start() override;
    void Update() override;

    /// Samples the file and draws the graph afresh.
    void Rebuild();

    template <class V>
    void Fields(V& v)
    {
        v("linerenderer", linerenderer);
        v("pointerBlueprint", pointerBlueprint);
        v("holderBlueprint", holderBlueprint);
        v("graphWidth", graphWidth);
        v("graphHeight", graphHeight);
        v("origin", origin);
        v("left", left);
        v("numDataPoints", numDataPoints);
        v("idLabel", idLabel);
        v("lrWidth", lrWidth);
        v("rumbleFile", rumbleFile);
        v("amp", amp);
        v("loAmp", loAmp);
        v("hiAmp", hiAmp);
        v("loFreq", loFreq);
        v("hiFreq", hiFreq);
    }
    /// Each point is a sample of the rumble file: a count from a file is held to a screenful.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("numDataPoints", numDataPoints, 1, kMaxDataPoints);
    }
    static constexpr int kMaxDataPoints = 10000;

    /// A two-point line renderer.
    engine::Ref<engine::Blueprint> linerenderer;
    engine::Ref<engine::Blueprint> pointerBlueprint;
    /// The graph's parent object.
    engine::Ref<engine::Blueprint> holderBlueprint;
    float graphWidth = 14.0f;
    float graphHeight = 7.0f;
    engine::Ref<engine::Transform> origin;
    /// Plots the left motor, else the right.
    bool left = true;
    int numDataPoints = 300;
    engine::Ref<engine::Text> idLabel;
    /// The graph object of the last rebuild.
    engine::Ref<engine::GameObject> holder;
    float lrWidth = 0.03f;
    engine::Ref<RumbleFile> rumbleFile;
    GraphData amp;
    GraphData loAmp;
    GraphData hiAmp;
    GraphData loFreq;
    GraphData hiFreq;

private:
    void Sample();
    void Draw(const GraphData& data, engine::Transform* parent) const;
};

}  // namespace holms
