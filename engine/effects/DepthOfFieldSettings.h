#pragma once

namespace engine
{
/// The depth-of-field settings of the effect stack.
struct DepthOfFieldSettings
{
    template <class V>
    void Fields(V& v)
    {
        v("focusDistance", focusDistance);
        v("focalLength", focalLength);
        v("aperture", aperture);
    }

    float focusDistance = 10.0f;
    /// Millimetres.
    float focalLength = 50.0f;
    /// The f-number.
    float aperture = 5.6f;
};

}  // namespace engine
