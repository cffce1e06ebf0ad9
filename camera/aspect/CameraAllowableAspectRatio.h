#pragma once

namespace holms
{
/// The narrowest and widest views the game camera and the UI camera may show.
class CameraAllowableAspectRatio
{
public:
    /// A ratio given as a width and a height, as designers write it (16 by 9).
    class AspectRatio
    {
    public:
        AspectRatio() = default;
        AspectRatio(float width, float height) : width(width), height(height) {}

        /// width / height; 0 unless both are above 0.
        float ratio() const { return width > 0.0f && height > 0.0f ? width / height : 0.0f; }

        template <class V>
        void Fields(V& v)
        {
            v("width", width);
            v("height", height);
        }

        float width = 0.0f;
        float height = 0.0f;
    };

    template <class V>
    void Fields(V& v)
    {
        v("minRatio", minRatio);
        v("maxRatio", maxRatio);
        v("minRatioUI", minRatioUI);
        v("maxRatioUI", maxRatioUI);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    AspectRatio minRatio;
    AspectRatio maxRatio;
    AspectRatio minRatioUI;
    AspectRatio maxRatioUI;
    /// The UI scaler's width-or-height match, 0..1.
    float matchWidthOrHeight = 0.0f;
};

}  // namespace holms
