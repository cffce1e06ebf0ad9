/*
 * Merges the fade values of several owners into one alpha for a character. Set stores or removes
 * one owner's value, then passes the smallest remaining one to the material data. Callers keep
 * lists of faders, which InitialiseFaders refreshes through GetOrCreateFader. A value set before
 * the material data exists is only stored, and shows at the next Set.
 */
#include "characters/ghosts/CharacterFading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "stagetime/characters/Character.h"

namespace holms
{
float CharacterFading::Get(FadeOwner owner) const
{
    const auto found = fadeKeys.find(owner);
    return found == fadeKeys.end() ? 0.0f : found->second;
}

void CharacterFading::Set(FadeOwner owner, float value)
{
    if (value > 0.0f)
        fadeKeys[owner] = value;
    else
        fadeKeys.erase(owner);
    if (materialData)
        materialData->SetAlpha(GetAlpha());
}

float CharacterFading::GetAlpha() const
{
    if (fadeKeys.empty())
        return 1.0f;
    // With Default at 0.8 and TimeBlocker at 0.5 this gives 0.5; once TimeBlocker is removed it
    // gives 0.8 again.
    float smallest = fadeKeys.begin()->second;
    for (const auto& [owner, value] : fadeKeys)
        smallest = std::min(smallest, value);
    return smallest;
}

void CharacterFading::InitialiseFaders(std::vector<engine::Ref<CharacterFading>>& faders,
                                       std::span<const CharacterIdentifier> characters)
{
    const size_t before = faders.size();
    std::erase_if(faders,
                  [](const engine::Ref<CharacterFading>& fader)
                  {
                      const CharacterFading* live = fader.Get();
                      return !live || !live->GetGameObject() || live->GetGameObject()->IsBeingDestroyed();
                  });
    // An unchanged size means that nothing was dropped. A change in `characters` alone does not
    // rebuild a list that still has entries.
    if (faders.size() == before && !faders.empty())
        return;
    faders.clear();
    for (CharacterIdentifier identifier : characters)
    {
        if (CharacterFading* fader = GetOrCreateFader(Character::Get(identifier)))
            faders.emplace_back(fader);
    }
}

CharacterFading* CharacterFading::GetOrCreateFader(Character* character)
{
    if (!character)
        return nullptr;
    if (CharacterFading* existing = character->GetComponent<CharacterFading>())
    {
        // One placed on the character by hand has no look to fade until it is first asked for.
        if (!existing->materialData)
            existing->materialData = std::make_unique<CharacterMaterialData>(character);
        return existing;
    }
    auto* fader = character->GetGameObject()->AddComponent<CharacterFading>();
    fader->materialData = std::make_unique<CharacterMaterialData>(character);
    return fader;
}

}  // namespace holms
