/*
 * Keeps a set of stage-time blockers in step with the volume's ranges and switches them as one.
 * UpdatedVolumes first drops outdated entries, then builds a new one through BuildGates if none is
 * left, and last sweeps away child blockers that no entry lists; the sweep has to come after the
 * build, or it would work from an outdated list. SetIsActivated changes the shared flag and passes
 * it to the gates, and BuildGates reads the same flag so that new gates start in the current
 * state.
 */
#include "interaction/triggers/SceneGatedVolume.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/text/Format.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/math/AxisMask.h"
#include "splines/SplinePosition.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
namespace
{
// Destroys the whole game object of each gate, not just the component, since BuildGates creates
// one object per gate. The list is cleared so that no dead references stay behind.
void DestroyGates(SceneGatedVolume::GatedVolume& entry)
{
    for (const engine::Ref<ControllerActivatedSplineObject>& gate : entry.gates)
    {
        if (ControllerActivatedSplineObject* blocker = gate.Get())
            engine::Object::Destroy(blocker->GetGameObject());
    }
    entry.gates.clear();
}
}  // namespace

bool SceneGatedVolume::GatedVolume::isBlocking() const
{
    const ControllerActivatedSplineObject* first = gates.empty() ? nullptr : gates.front().Get();
    return first && first->isActivated();
}

void SceneGatedVolume::GatedVolume::SetIsBlocking(bool value)
{
    for (const engine::Ref<ControllerActivatedSplineObject>& gate : gates)
    {
        if (ControllerActivatedSplineObject* blocker = gate.Get())
            blocker->SetIsActivated(value);
    }
}

bool SceneGatedVolume::GatedVolume::GatesMissing() const
{
    return gates.empty() || !gates.front().Get();
}

void SceneGatedVolume::UpdatedVolumes()
{
    for (auto it = gatedVolumes.begin(); it != gatedVolumes.end();)
    {
        // An entry survives only if it was built for ranges equal to the current ones and its
        // first gate still exists; a later gate that is lost does not cause a rebuild.
        if (!(it->splineVolume == volume) || it->GatesMissing())
        {
            DestroyGates(*it);
            it = gatedVolumes.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // A surviving entry already matches the current ranges, so building another would double its
    // gates.
    if (gatedVolumes.empty())
        BuildGates();

    // Blockers left under the volume from an earlier build that no entry knows any more.
    engine::Transform* own = GetTransform();
    for (int i = 0; i < own->GetChildCount(); ++i)
    {
        engine::GameObject* child = own->GetChild(i)->GetGameObject();
        for (ControllerActivatedSplineObject* stale : child->GetComponents<ControllerActivatedSplineObject>())
        {
            if (!IsKnownGate(stale))
            {
                engine::Object::Destroy(child);
                // One unknown blocker condemns the whole child, so its other components need no
                // look.
                break;
            }
        }
    }
}

void SceneGatedVolume::BuildGates()
{
    GatedVolume entry;
    entry.splineVolume = volume;
    // Without a trigger object, the value comes from a temporary TriggerObject, so the default is
    // kept in one place.
    const float squish = triggerObject ? triggerObject->blockerSquishTime : TriggerObject().blockerSquishTime;
    for (const SplineParamRange& range : volume.areas())
    {
        engine::Spline* spline = range.spline();
        const std::string splineName = spline ? spline->GetName() : std::string();
        const FloatRange offsets = range.offsetRange();
        struct GateSide
        {
            const char* suffix;
            float offset;
            Direction direction;
            float timeOffset;
        };
        // Each stretch gets two gates. For offsets 2 to 5 and a blockOffset of 0.5, gate A sits at
        // 2, blocks forwards and gets +0.5, while gate B sits at 5, blocks backwards and gets
        // -0.5.
        for (const GateSide& side : {GateSide{"A", offsets.from, Direction::Forwards, blockOffset},
                                     GateSide{"B", offsets.to, Direction::Backwards, -blockOffset}})
        {
            engine::GameObject* object = engine::GameObject::Create(
                engine::Format("{0}_{1}_blocker_{2}", GetName(), splineName, side.suffix), GetTransform());
            auto* gate = object->AddComponent<StageTimeBlocker>();
            gate->blockDirection = side.direction;
            gate->blockTime = squish;
            gate->stageTimeOffset = side.timeOffset;
            gate->rotationMask = AxisMask::Y;
            gate->SetSplinePosition(SplinePosition(spline, side.offset));
            // Comes after the spline position is set, because the object's placement follows from
            // it.
            gate->UpdateTransform();
            entry.gates.emplace_back(gate);
        }
    }
    // Gates rebuilt while the volume is blocking start out closed. No event is raised, as the flag
    // itself has not changed.
    entry.SetIsBlocking(isBlocking);
    gatedVolumes.push_back(std::move(entry));
}

// Compares by identity across all entries, so a blocker with the right name or position but
// missing from the lists still counts as unknown.
bool SceneGatedVolume::IsKnownGate(const ControllerActivatedSplineObject* gate) const
{
    return std::any_of(gatedVolumes.begin(), gatedVolumes.end(),
                       [gate](const GatedVolume& entry)
                       {
                           return std::any_of(
                               entry.gates.begin(), entry.gates.end(),
                               [gate](const engine::Ref<ControllerActivatedSplineObject>& known)
                               { return known.Get() == gate; });
                       });
}

void SceneGatedVolume::SetIsActivated(bool value)
{
    // The comparison is with the flag, not with the gates, so gates switched directly through
    // their entry are not brought back in line by setting the same value again.
    if (value == isBlocking)
        return;
    isBlocking = value;
    for (GatedVolume& entry : gatedVolumes)
        entry.SetIsBlocking(value);
    // Raised last, so a listener that queries the volume finds the flag and the gates already
    // switched.
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

bool SceneGatedVolume::AreGatesBlocking() const
{
    // Reads a gate instead of the flag; the two can differ after ProximityActivatedTrigger has
    // switched the entries directly.
    return !gatedVolumes.empty() && gatedVolumes.front().isBlocking();
}

}  // namespace holms
