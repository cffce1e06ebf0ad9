#pragma once

namespace holms
{
/// A component that floats its object on the water, as stage-time movements that carry a floating prop
/// see it: they fade how strongly it follows the waves and switch it off when it should not float at
/// all. The floating component (rendering/buoyancy) implements it.
class IFloatingStrength
{
public:
    virtual ~IFloatingStrength() = default;

    /// How strongly the object follows the water, 0..1.
    virtual void SetFloatingStrength(float strength) = 0;
    /// Switches the floating on or off (the component's enabled flag).
    virtual void SetFloatingEnabled(bool enabled) = 0;
};

}  // namespace holms
