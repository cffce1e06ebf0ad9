#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Pins its local position, from its start and then every frame. The pinned point is (1, 1, 1), not
/// the parent's origin: the levels' objects that carry it are placed for that point.
class CenterTransform : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    static constexpr float kPinnedCoordinate = 1.0f;
};

}  // namespace holms
