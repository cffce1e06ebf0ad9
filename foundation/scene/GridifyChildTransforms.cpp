/*
 * Builds a grid of blueprint instances under its object and reasserts their layout every frame.
 * `Start` clears the children and marks the grid dirty; the next `Update` bounds the counts,
 * creates the cells and raises `OnUpdate`, and later updates only place, scale and name the
 * children they find. Changing the counts alone neither creates nor removes cells:
 * `DestroyAllChildren` has to be called for a rebuild. `Show` and `Hide` work on the cell list
 * that the last `Update` filled.
 */
#include "foundation/scene/GridifyChildTransforms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Format.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TransformUtils.h"

namespace holms
{
void GridifyChildTransforms::Start()
{
    DestroyAllChildren();
}

void GridifyChildTransforms::DestroyAllChildren()
{
    TransformUtils::DestroyAllChildren(GetTransform());
    // Only marks the grid; building waits for `Update`, which reads the fields as they are by
    // then.
    dirty = true;
}

engine::Vector3 GridifyChildTransforms::CellPosition(const engine::Vector3& origin, int row, int column) const
{
    // `cellSize` counts twice: size 1 and buffer 0.1 give a pitch of 2.1, so row 1, column 2 lies
    // at (4.2, -2.1) from the origin.
    const float pitch = 2.0f * cellSize + cellBuffer;
    return origin +
           engine::Vector3(static_cast<float>(column) * pitch, -static_cast<float>(row) * pitch, 0.0f);
}

void GridifyChildTransforms::BoundCellCount()
{
    const int32_t rowsGiven = numRows;
    const int32_t colsGiven = numCols;
    // Bounded before any arithmetic on them: std::abs(INT_MIN) and INT_MIN - 1 overflow.
    numRows = std::clamp(numRows, -kMaxCells, kMaxCells);
    numCols = std::clamp(numCols, -kMaxCells, kMaxCells);
    const int32_t rows = std::abs(numRows);
    const int32_t cols = std::abs(numCols);
    // A product over the cap means `cols` is at least 1, so the division is defined. With 300 rows
    // and 100 columns the rows become 10000 / 100 = 100; their sign is kept because `Update` still
    // uses it for the origin.
    if (static_cast<int64_t>(rows) * cols > kMaxCells)
        numRows = (numRows < 0 ? -1 : 1) * (kMaxCells / cols);
    // The bounded counts are written back to the fields, so the error is logged once and not every
    // frame.
    if (numRows != rowsGiven || numCols != colsGiven)
        engine::LogErrorFormat(
            this, "{0}: a grid of {1} rows and {2} columns is more than {3} cells; using {4} and {5}", this,
            rowsGiven, colsGiven, kMaxCells, numRows, numCols);
}

void GridifyChildTransforms::Update()
{
    BoundCellCount();
    // The origin comes from the fields as they stand; the counts and size are then made positive.
    const float pitchBefore = 2.0f * cellSize + cellBuffer;
    // With 2 rows, 3 columns and a pitch of 2.1 the origin is (-2.1, 1.05): columns fall at -2.1,
    // 0 and 2.1, rows at 1.05 and -1.05, centred on the object.
    const engine::Vector3 origin(-static_cast<float>(numCols - 1) * pitchBefore / 2.0f,
                                 static_cast<float>(numRows - 1) * pitchBefore / 2.0f, 0.0f);
    cellSize = std::fabs(cellSize);
    numRows = std::abs(numRows);
    numCols = std::abs(numCols);
    const engine::Vector3 scale(cellSize, cellSize, 1.0f);
    engine::Transform* transform = GetTransform();
    const size_t cellCount = static_cast<size_t>(numRows) * static_cast<size_t>(numCols);

    if (dirty)
    {
        // Sized in full beforehand, so a cell whose instance could not be made stays an empty
        // reference and the others keep their row-major index.
        _children.assign(cellCount, engine::Ref<engine::Transform>());
        for (int row = 0; row < numRows; ++row)
        {
            for (int column = 0; column < numCols; ++column)
            {
                engine::GameObject* cell = SceneObjectUtils::CreateFromBlueprint<engine::GameObject>(
                    childBlueprint.Get(), transform);
                if (!cell)
                    continue;
                engine::Transform* cellTransform = cell->GetTransform();
                cellTransform->SetLocalPosition(CellPosition(origin, row, column));
                cellTransform->SetLocalScale(scale);
                cellTransform->SetLocalRotation(engine::QuaternionIdentity());
                cell->SetName(engine::Format("{0} ({1},{2})", childPrefix, column, row));
                _children[static_cast<size_t>(row * numCols + column)] = cellTransform;
            }
        }
        hasChildren = true;
        // Listeners run after `_children` is filled and `hasChildren` is set, so they can read the
        // new cells.
        EventExtensions::CallSafe(OnUpdate);
        dirty = false;
        return;
    }

    // Keeping: the direct children in child order take the cells in turn. When their number differs
    // from the grid's (other code added or removed some), the cells past the shorter of the two stay
    // empty or the extra children are left where they are.
    _children.assign(cellCount, engine::Ref<engine::Transform>());
    hasChildren = true;
    const int childCount = transform->GetChildCount();
    for (size_t index = 0; index < cellCount && static_cast<int>(index) < childCount; ++index)
    {
        engine::Transform* cell = transform->GetChild(static_cast<int>(index));
        _children[index] = cell;
        // The loop body runs only when there are cells, so `numCols` is not 0 here. With 3
        // columns, index 5 is row 1, column 2.
        const int row = static_cast<int>(index) / numCols;
        const int column = static_cast<int>(index) % numCols;
        cell->SetLocalPosition(CellPosition(origin, row, column));
        // Rotation is reset only when a cell is built, so a cell turned afterwards keeps its
        // rotation.
        cell->SetLocalScale(scale);
        cell->GetGameObject()->SetName(engine::Format("{0} ({1},{2})", childPrefix, column, row));
    }
}

// Applies once to the cells held now. The choice is not stored, so cells built later start as
// their blueprint has them.
void GridifyChildTransforms::SetRendering(bool on)
{
    for (const engine::Ref<engine::Transform>& cell : _children)
    {
        // Gives nothing for a cell that was never made or has since been destroyed.
        engine::Transform* live = cell.Get();
        if (!live)
            continue;
        for (engine::SpriteRenderer* sprite :
             live->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false))
            sprite->SetEnabled(on);
        for (engine::Collider* collider :
             live->GetGameObject()->GetComponentsInChildren<engine::Collider>(false))
            collider->enabled = on;
    }
}

void GridifyChildTransforms::Show()
{
    SetRendering(true);
}

void GridifyChildTransforms::Hide()
{
    SetRendering(false);
}

}  // namespace holms
