/*
 * Builds a grid of markers under this object and floats them on sampled waves. UpdateLayout
 * instantiates the markers and records their transforms in tx, and Update walks that list to set
 * each one's height and tilt. The two meet only through tx and the markers' local x and z, which
 * the layout sets and Update preserves.
 */
#include "rendering/buoyancy/BouyancyTest.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/content/Blueprint.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
void BouyancyTest::UpdateLayout()
{
    rows = std::min(rows, kMaxRowsOrCols);
    cols = std::min(cols, kMaxRowsOrCols);
    const engine::Blueprint* source = blueprint.Get();
    // The blueprint counts by the file it came from, so that the same layout gives the same hash run
    // after run (the hash is stored with the grid).
    uint32_t hash = static_cast<uint32_t>(std::hash<std::string>{}(nameFormat));
    // Multiplying by 31 before each addition makes order count, so swapping rows and cols gives a
    // different hash. A missing blueprint contributes 0.
    hash =
        hash * 31u + (source ? static_cast<uint32_t>(std::hash<std::string>{}(source->GetFileLabel())) : 0u);
    hash = hash * 31u + static_cast<uint32_t>(std::hash<float>{}(spacing.x));
    hash = hash * 31u + static_cast<uint32_t>(std::hash<float>{}(spacing.y));
    hash = hash * 31u + static_cast<uint32_t>(rows);
    hash = hash * 31u + static_cast<uint32_t>(cols);
    const auto layoutHash = static_cast<int32_t>(hash);
    // Without a blueprint the existing grid stays and lastHash is unchanged, so the layout is
    // built once a blueprint is assigned.
    if (layoutHash == lastHash || !source)
        return;
    engine::Transform* own = GetTransform();
    // The loop ends only because DestroyImmediate removes the child at once; a deferred destroy
    // would leave the count unchanged and loop forever. It clears all children, not just those
    // listed in tx.
    while (own->GetChildCount() > 0)
        engine::Object::DestroyImmediate(own->GetChild(0)->GetGameObject());
    tx.clear();
    for (int32_t row = 0; row < rows; ++row)
    {
        for (int32_t col = 0; col < cols; ++col)
        {
            engine::GameObject* marker = engine::Instantiate(source, own, false);
            if (!marker)
                continue;
            marker->SetName(engine::Format(nameFormat, row, col));
            // Shifts the grid back by half its extent: 10 rows at spacing 1 run from -5 to 4. Rows
            // go along x and columns along z, which uses spacing.y.
            marker->GetTransform()->SetLocalPosition(
                engine::Vector3(spacing.x * float(row) - spacing.x * float(rows) * 0.5f, 0.0f,
                                spacing.y * float(col) - spacing.y * float(cols) * 0.5f));
            tx.emplace_back(marker->GetTransform());
        }
    }
    lastHash = layoutHash;
}

void BouyancyTest::Update()
{
    if (!worldBouyancy.oceanMaterial.Get())
        return;
    for (const engine::Ref<engine::Transform>& entry : tx)
    {
        engine::Transform* marker = entry.Get();
        if (!marker)
            continue;
        const engine::Vector3 local = marker->GetLocalPosition();
        // Samples by the marker's local position, scaled by transformPos, so moving the whole grid
        // does not change the waves it shows.
        const engine::Vector3 q(local.x * transformPos.x, 0.0f, local.z * transformPos.y);
        engine::Vector3 normal;
        const float height = worldBouyancy.GetWaterHeight(q, normal) * translatePower;
        marker->SetLocalPosition(engine::Vector3(local.x, height, local.z));
        const engine::Quaternion tilt =
            engine::QuaternionFromToRotation(engine::Vector3(0.0f, 1.0f, 0.0f), normal);
        // rotPower blends from upright at 0 to the full surface tilt at 1.
        marker->SetLocalRotation(engine::Lerp(engine::QuaternionIdentity(), tilt, rotPower));
        if (auto* properties = marker->GetComponent<RendererMaterialProperties>())
        {
            // The renderer gets an empty block before the component goes, so no property overrides
            // stay behind on it. Later frames find no component and skip this.
            if (engine::Renderer* renderer = marker->GetComponent<engine::Renderer>())
                renderer->SetPropertyBlock(engine::MaterialPropertyBlock());
            engine::Object::Destroy(properties);
        }
    }
}

}  // namespace holms
