#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace holms
{
/// Keeps exactly one direct child active: the one most recently switched on wins.
class OnlyOneActiveChild : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// Makes that child the only active one; an index outside the children leaves all inactive.
    void UpdateActivated(int index);

    template <class V>
    void Fields(V&)
    {
    }

private:
    std::vector<bool> wasActive;
    bool hasWasActive = false;
};

}  // namespace holms
