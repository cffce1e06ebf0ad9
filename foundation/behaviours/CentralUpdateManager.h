#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/behaviours/ICentrallyUpdated.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// Calls every registered `ICentrallyUpdated` once per frame (from its `Update`) or once per late frame
/// (from its `LateUpdate`), grouped by the object's concrete type: types in the order in which each
/// first registered, each type's objects in the order they were added. The registrations are static
/// and outlive the manager (a world reset clears them); without a manager in the loaded scenes they
/// accumulate and nothing is called.
///
/// Changes during a pass: an object added to a list being walked is called in the same pass; an object
/// removed is not called, and removing one never makes another miss the pass; a type that registers
/// for the first time during a pass is first walked in the next pass.
class CentralUpdateManager : public SingletonBehaviour<CentralUpdateManager>
{
public:
    using List = std::vector<engine::Ref<ICentrallyUpdated>>;

    void Update() override;
    void LateUpdate() override;

    /// Appends obj to the per-frame list of its concrete type (it may be listed twice). Only engine
    /// objects (components) can register; anything else is refused with a logged error.
    static void AddToUpdate(ICentrallyUpdated* obj);
    static void AddToLateUpdate(ICentrallyUpdated* obj);
    /// Removes the first occurrence of obj from the list of its concrete type; nothing when absent.
    static void RemoveFromUpdate(ICentrallyUpdated* obj);
    static void RemoveFromLateUpdate(ICentrallyUpdated* obj);
    /// The list of a concrete type, created empty (and entered in the map) when missing. Valid until
    /// the next world reset.
    static List& GetUpdateList(std::type_index type);
    static List& GetLateUpdateList(std::type_index type);
};

}  // namespace holms
