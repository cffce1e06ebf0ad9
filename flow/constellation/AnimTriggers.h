#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
// Hooks that the constellation animation calls by animation event. The first three hand the event to
// the open constellation's transition, which paces itself by them.

class AnimTrigger_AllowUnloadLevel : public engine::Behaviour
{
public:
    void AllowUnloadLevel();
};

class AnimTrigger_AllowLoadNextLevel : public engine::Behaviour
{
public:
    void AllowLoadNextLevel();
};

class AnimTrigger_SnapshotExplode : public engine::Behaviour
{
public:
    void SnapshotExplode();
};

/// Sets the constellation clouds' triggers on its animator.
class AnimTrigger_ConstellationClouds : public engine::Behaviour
{
public:
    void DissipateClouds();
    void QuickDissipateClouds();
    void RespawnClouds();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("dissipateTrigger", dissipateTrigger);
        v("quickDissipateTrigger", quickDissipateTrigger);
        v("respawnTrigger", respawnTrigger);
    }

    engine::Ref<engine::Animator> animator;
    std::string dissipateTrigger = "CloudDissipate";
    std::string quickDissipateTrigger = "CloudQuickDissipate";
    std::string respawnTrigger = "CloudRespawn";

private:
    void Trigger(const std::string& name);
};

}  // namespace holms
