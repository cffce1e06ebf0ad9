#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "characters/ghosts/CharacterMaterialData.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
class Character;

/// A character's see-through state, shared by every system that fades it: each owner keeps its own fade
/// value (above 0, below or at 1) and the character shows the smallest. Added to the character's object
/// on demand.
class CharacterFading : public engine::Behaviour
{
public:
    enum class FadeOwner : int32_t
    {
        Default = 0,
        TimeBlocker = 1,
        InteractionBlock = 2,
    };

    /// The owner's value; 0 when it has none.
    float Get(FadeOwner owner) const;
    /// Stores a value above 0; 0 or below removes the owner (an owner cannot make a character vanish).
    /// Then shows the smallest value.
    void Set(FadeOwner owner, float value);
    /// 1 with no owners, else the smallest value.
    float GetAlpha() const;
    void SetAlpha(float alpha) { Set(FadeOwner::Default, alpha); }

    /// Keeps a caller's list of faders valid: drops entries that are gone, and rebuilds the list (from
    /// each identifier's registered character, skipping missing ones) when any was dropped or it is
    /// empty.
    static void InitialiseFaders(std::vector<engine::Ref<CharacterFading>>& characterFaders,
                                 std::span<const CharacterIdentifier> characters);
    /// The character's fader, added to its object with fresh material data when it has none; one placed
    /// on the object without material data is given it.
    static CharacterFading* GetOrCreateFader(Character* character);

    std::map<FadeOwner, float> fadeKeys;
    std::unique_ptr<CharacterMaterialData> materialData;
    /// Not read by this type's code.
    static inline std::vector<engine::Ref<CharacterFading>> characterFaders;
};
ENUM_NAMES(CharacterFading::FadeOwner, Default, TimeBlocker, InteractionBlock)

}  // namespace holms
