#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

namespace holms
{
/// Fills its object with a grid of blueprint instances centred on it, one per cell, and keeps them
/// placed, scaled and named every frame. Cells are kept in row-major order, row 0 at the top.
class GridifyChildTransforms : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// None before the first frame.
    const std::vector<engine::Ref<engine::Transform>>* Children() const
    {
        return hasChildren ? &_children : nullptr;
    }
    /// Switch every sprite renderer and collider of the cells (and their active descendants).
    void Show();
    void Hide();
    /// Removes every child; the grid is rebuilt on the next frame.
    void DestroyAllChildren();

    template <class V>
    void Fields(V& v)
    {
        v("childBlueprint", childBlueprint);
        v("childPrefix", childPrefix);
        v("numRows", numRows);
        v("numCols", numCols);
        v("cellSize", cellSize);
        v("cellBuffer", cellBuffer);
    }
    /// Each count alone; their product is held in play (`BoundCellCount`).
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("numRows", numRows, -kMaxCells, kMaxCells);
        bounds("numCols", numCols, -kMaxCells, kMaxCells);
    }

    /// Raised after every rebuild.
    engine::Event<> OnUpdate;
    engine::Ref<engine::Blueprint> childBlueprint;
    std::string childPrefix;
    int32_t numRows = 2;
    int32_t numCols = 3;
    /// Half the spacing unit of the grid, and the x and y scale of each cell.
    float cellSize = 1.0f;
    /// Extra gap between neighbouring cells.
    float cellBuffer = 0.1f;

    /// More cells than this are refused (logged): rows are cut back until the grid fits.
    static constexpr int32_t kMaxCells = 10000;

private:
    /// Holds each count within the cap and the product of the two within it too.
    void BoundCellCount();
    engine::Vector3 CellPosition(const engine::Vector3& origin, int row, int column) const;
    void SetRendering(bool on);

    std::vector<engine::Ref<engine::Transform>> _children;
    bool hasChildren = false;
    bool dirty = false;
};

}  // namespace holms
