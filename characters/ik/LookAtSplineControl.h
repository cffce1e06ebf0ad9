#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineMarker.h"

namespace holms
{
class Character;
class StageTimeObjectController;

/// A stretch of path along which characters look at something: the marker's strength at the tracked
/// object gives each looking character's look-ahead the target's weight (0 outside removes it).
class LookAtSplineControl : public SplineMarker
{
public:
    void PlayMode_Update() override;

    /// The tracked controller's own character when the identifier is its, else the registered one.
    Character* FindCharacter(CharacterIdentifier identifier) const;

    template <class V>
    void Fields(V& v)
    {
        SplineMarker::Fields(v);
        v("customName", customName);
        v("whoLooks", whoLooks);
        v("lookAtWho", lookAtWho);
        v("lookAtWhat", lookAtWhat);
        v("showLookAtGizmo", showLookAtGizmo);
        v("trackObject", trackObject);
    }

    std::string customName;
    std::vector<CharacterIdentifier> whoLooks;
    /// Editor data.
    CharacterIdentifier lookAtWho = CharacterIdentifier::Unknown;
    engine::Ref<engine::Transform> lookAtWhat;
    bool showLookAtGizmo = true;
    /// Whose place along the marker sets the strength.
    engine::Ref<StageTimeObjectController> trackObject;
};

}  // namespace holms
