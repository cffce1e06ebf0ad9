#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"

namespace holms
{
/// The scene's frame driver for play-mode behaviours. When it starts (in play only) it calls
/// `PlayMode_Initialise` on every entry of its list, then `PlayMode_Link` on every entry; from then on,
/// every frame while it is enabled, `PlayMode_Update` on each entry in list order. This fixes the order
/// of the stage-time machinery within a frame.
///
/// The list is the designer's (`playModeBehaviours_serialized`), turned into play-mode views once,
/// after the manager's data is loaded. A missing entry (empty, not a play-mode behaviour, or destroyed)
/// is logged once per start pass with its index and skipped; an entry that goes missing later is
/// skipped every frame and logged once. An entry whose update would do nothing
/// (`PlayMode_UpdateIsIdle`) is passed by, which changes nothing but the cost of a frame.
class ModalBehaviourManager : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// After-load step: builds `playModeBehaviours` from `playModeBehaviours_serialized`.
    void OnAfterDeserialize();

    template <class V>
    void Fields(V& v)
    {
        v("playModeBehaviours_serialized", playModeBehaviours_serialized);
        v("logIfFrameTakesLongerThanSeconds", logIfFrameTakesLongerThanSeconds);
    }

    /// Built at load time; not stored.
    std::vector<engine::Ref<IPlayModeBehaviour>> playModeBehaviours;
    /// The designer's ordered list of the behaviours to drive.
    std::vector<engine::Ref<engine::Component>> playModeBehaviours_serialized;
    /// Stored with the scene; nothing reads it.
    float logIfFrameTakesLongerThanSeconds = 1.0f;

private:
    void InternalPlayModeUpdate();
    void TakeUpdatedEntries();

    // Entries already reported missing, so a lost entry is logged once rather than every frame.
    std::vector<bool> reportedMissing;

    // The indices of the entries whose update may do something, in list order, and what they were
    // taken against: it holds while the list is the same, nothing has been torn down and no behaviour
    // has said its update changed.
    struct UpdatedEntries
    {
        bool IsCurrent(size_t entries) const;

        std::vector<size_t> indices;
        size_t size = 0;
        uint64_t removals = 0;
        uint64_t version = 0;
        bool valid = false;
    };
    UpdatedEntries updated;
};

}  // namespace holms
