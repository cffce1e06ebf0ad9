#include "characters/FootstepPlayer.h"

namespace holms
{
// No sound bank is wired to characters yet: a crossed key is received and nothing is heard.
void FootstepPlayer::PlayFootstep(bool /*isLeft*/, float /*delta*/) {}

void FootstepPlayer::PlayJump(float /*delta*/) {}

void FootstepPlayer::PlayLand(float /*delta*/) {}

void FootstepPlayer::PlayLadder(CharacterData::AnimationEventType /*type*/, float /*delta*/) {}

}  // namespace holms
