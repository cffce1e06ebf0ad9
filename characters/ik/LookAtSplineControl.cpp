/*
 * Offers a look target to a list of characters, weighted by where one tracked object stands in
 * this marker.
 */
#include "characters/ik/LookAtSplineControl.h"

#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
// The tracked controller is asked first, so its own character is preferred over whichever one is
// registered under the same identifier.
Character* LookAtSplineControl::FindCharacter(CharacterIdentifier identifier) const
{
    StageTimeObjectController* tracked = trackObject.Get();
    Character* own = tracked ? tracked->character() : nullptr;
    if (own && own->identifier == identifier)
        return own;
    return Character::Get(identifier);
}

void LookAtSplineControl::PlayMode_Update()
{
    SplineMarker::PlayMode_Update();
    StageTimeObjectController* tracked = trackObject.Get();
    engine::Transform* what = lookAtWhat.Get();
    if (!tracked || !what)
        return;
    // Measured once, at the tracked object: the lookers' own positions do not matter.
    const float weight = GetStrengthOfObject(tracked->splineObject());
    for (CharacterIdentifier identifier : whoLooks)
    {
        const Character* looking = FindCharacter(identifier);
        // Assigned at weight 0 too, since that is what removes the target after the object leaves.
        if (CharacterLookAhead* look = looking ? looking->lookAtController.Get() : nullptr)
            look->AssignTarget(this, what, weight);
    }
}

}  // namespace holms
