#pragma once

#include "foundation/behaviours/RegisteredInterface.h"

namespace holms
{
/// The player's sound-effect and music volumes (linear levels) as menus read and set them; setting one
/// saves it in the player's preferences. The sound manager registers itself while it is the live one.
class ISoundVolumes : public RegisteredInterface<ISoundVolumes>
{
public:
    virtual ~ISoundVolumes() = default;

    virtual float sfxVolume() const = 0;
    virtual void sfxVolume(float value) = 0;
    virtual float musicVolume() const = 0;
    virtual void musicVolume(float value) = 0;
};

}  // namespace holms
