/*
 * Draws a rumble file's channels as line graphs for debugging. Each rebuild samples the file
 * through a RumbleFilePlayer into the GraphData lists, replaces the holder object, and then turns
 * each shown list into line segments and markers under the new holder. The lists are the only link
 * between sampling and drawing.
 */
#include "input/LineGraphManager.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/render/LineRenderer.h"
#include "input/RumbleFilePlayer.h"

namespace holms
{
void LineGraphManager::Start()
{
    Rebuild();
}

void LineGraphManager::Update()
{
    Rebuild();
}

void LineGraphManager::Rebuild()
{
    Sample();
    // Lines and markers are children of the holder, so destroying it clears the whole previous
    // graph.
    if (engine::GameObject* previous = holder.Get())
        engine::Object::Destroy(previous);
    engine::GameObject* graph = engine::Instantiate(holderBlueprint.Get(), GetTransform());
    holder.Reset(graph);
    if (!graph)
        return;
    // Draw adds the origin's position to its points itself, so the parent stays at zero.
    graph->GetTransform()->SetPosition(engine::Vector3(0.0f));
    graph->SetName("graphParent");
    for (const GraphData* data : {&amp, &loAmp, &loFreq, &hiAmp, &hiFreq})
        Draw(*data, graph->GetTransform());
}

void LineGraphManager::Sample()
{
    for (GraphData* data : {&amp, &loAmp, &hiAmp, &loFreq, &hiFreq})
        data->values.clear();
    RumbleFile* file = rumbleFile.Get();
    // A zero duration would make the step 0, and the loop below would never move its playback
    // head. The lists are already cleared, so nothing is drawn in that case.
    if (!file || file->duration <= 0.0f)
        return;
    if (engine::Text* label = idLabel.Get())
        label->SetText(file->id);
    RumbleFilePlayer player(file);
    // A 3 second file with 300 points is sampled every 0.01 seconds. BoundFields holds the count
    // from content to at least 1, which keeps this division valid.
    const float step = file->duration / static_cast<float>(numDataPoints);
    while (player.IsCurrentSampleValid())
    {
        const VibrationSample& sample = player.GetCurrentValue();
        const VibrationValue& side = left ? sample.left : sample.right;
        amp.values.push_back(side.amp());
        loAmp.values.push_back(side.loAmp());
        loFreq.values.push_back(side.loFreq());
        hiAmp.values.push_back(side.hiAmp());
        hiFreq.values.push_back(side.hiFreq());
        player.playbackHead += step;
    }
}

void LineGraphManager::Draw(const GraphData& data, engine::Transform* parent) const
{
    if (!data.show || data.values.empty())
        return;
    const engine::Vector3 base = origin.Get() ? origin.Get()->GetPosition() : engine::Vector3(0.0f);
    const float step = graphWidth / static_cast<float>(data.values.size());
    // The floor keeps a highestValue of 0 from dividing by zero in pointAt.
    const float top = std::max(data.highestValue, 0.001f);
    auto pointAt = [&](size_t i)
    {
        // Points start one step in, so the last lands on the full width. With 4 values and width
        // 14 the step is 3.5 and x runs 3.5, 7, 10.5, 14; a value of 0.5 with highestValue 1 and
        // height 7 sits at y 3.5. Larger values are not clamped.
        return base +
               engine::Vector3(static_cast<float>(i + 1) * step, data.values[i] / top * graphHeight, 0.0f);
    };
    for (size_t i = 0; i < data.values.size(); ++i)
    {
        const engine::Vector3 point = pointAt(i);
        if (auto* line = engine::Instantiate<engine::LineRenderer>(linerenderer.Get(), parent))
        {
            line->GetGameObject()->SetName(std::to_string(i));
            line->SetSharedMaterial(data.mat.Get());
            line->startWidth = lrWidth;
            line->endWidth = lrWidth;
            line->SetPositionCount(2);
            // The first point has no predecessor, so its segment starts and ends at the same
            // place.
            line->SetPosition(0, pointAt(i == 0 ? 0 : i - 1));
            line->SetPosition(1, point);
        }
        if (engine::GameObject* marker = engine::Instantiate(pointerBlueprint.Get(), parent))
            marker->GetTransform()->SetPosition(point);
    }
}

}  // namespace holms
