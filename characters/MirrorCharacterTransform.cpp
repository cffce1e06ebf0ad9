/*
 * Makes its object follow a character found by identifier, looking it up again whenever the
 * reference is empty, and stays where it is while none is found.
 */
#include "characters/MirrorCharacterTransform.h"

#include "engine/core/GameObject.h"

namespace holms
{
void MirrorCharacterTransform::Validate()
{
    if (!character)
        character.Reset(Character::Get(charID));
}

void MirrorCharacterTransform::Update()
{
    Validate();
    const Character* mirrored = character.Get();
    if (!mirrored)
        return;
    const engine::Transform* from = mirrored->GetTransform();
    engine::Transform* own = GetTransform();
    own->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
    // The world scale lands in the local scale, so the two match only under unscaled parents.
    own->SetLocalScale(from->GetLossyScale());
}

}  // namespace holms
