#pragma once

#include <cstdint>
#include <string>

#include "engine/content/FieldBounds.h"
#include "foundation/behaviours/SingletonDataAsset.h"
#include "rendering/quality/BlurDirections.h"

namespace holms
{
/// The outline and line effects' settings by the number of pixels rendered, one row per kind of
/// screen. The main camera picks the row for its pixel count every frame.
class ResolutionScale : public SingletonDataAsset<ResolutionScale>
{
public:
    struct ResolutionScaleData
    {
        template <class V>
        void Fields(V& v)
        {
            v("totalPixels", totalPixels);
            v("bIterations", bIterations);
            v("bDownsample", bDownsample);
            v("highlightMultiplier", highlightMultiplier);
            v("lineMultiplier", lineMultiplier);
            v("blurDirection", blurDirection);
            v("hDownsample", hDownsample);
        }
        /// The blur's passes and the downsampling factors drive per-frame work: held as the stencil
        /// group renderer's own are.
        void BoundFields(engine::FieldBounds& bounds)
        {
            bounds("bIterations", bIterations, 0, kMaxBlurIterations);
            bounds("bDownsample", bDownsample, 0, kMaxDownsample);
            bounds("hDownsample", hDownsample, 0, kMaxDownsample);
        }

        static constexpr std::int32_t kMaxBlurIterations = 64;
        static constexpr std::int32_t kMaxDownsample = 64;

        /// The smallest pixel count the row is meant for.
        std::int32_t totalPixels = 0;
        std::int32_t bIterations = 0;
        std::int32_t bDownsample = 0;
        float highlightMultiplier = 0.0f;
        float lineMultiplier = 0.0f;
        BlurDirections blurDirection = BlurDirections::Diagonal;
        std::int32_t hDownsample = 0;
    };

    /// The phone row for a screen of that many pixels: high, then mid, from their thresholds down;
    /// below the low row's threshold the very-low row; else the low row.
    ResolutionScaleData GetPlatformScale(std::int32_t totalPixels) const;
    /// No tablet of this build is an iPad.
    static bool IsIPad() { return false; }

    /// The row effects start from: 1080p-sized, one blur pass, all directions.
    static const ResolutionScaleData DefaultData;

    /// The row the main camera chose for this frame (`DefaultData` until one is chosen): what the blur
    /// and outline effects read. Back to `DefaultData` at `engine::Engine::Reset`.
    static const ResolutionScaleData& GetActiveData();
    static void SetActiveData(const ResolutionScaleData& data);

    template <class V>
    void Fields(V& v)
    {
        v("_576pScale", _576pScale);
        v("_720pScale", _720pScale);
        v("_1080pScale", _1080pScale);
        v("_4KScale", _4KScale);
        v("_5KScale", _5KScale);
        v("pixels_1080p", pixels_1080p);
        v("pixels_720p", pixels_720p);
        v("_SwitchScale", _SwitchScale);
        v("_1080pSwitchScale", _1080pSwitchScale);
        v("_PS4Scale", _PS4Scale);
        v("_PS4_4KScale", _PS4_4KScale);
        v("_TabletScaleLow", _TabletScaleLow);
        v("_TabletScaleMid", _TabletScaleMid);
        v("_TabletScaleHigh", _TabletScaleHigh);
        v("_PhoneScaleVeryLow", _PhoneScaleVeryLow);
        v("_PhoneScaleLow", _PhoneScaleLow);
        v("_PhoneScaleMid", _PhoneScaleMid);
        v("_PhoneScaleHigh", _PhoneScaleHigh);
        v("NOTES", NOTES);
    }

    ResolutionScaleData _576pScale;
    ResolutionScaleData _720pScale;
    ResolutionScaleData _1080pScale;
    ResolutionScaleData _4KScale;
    ResolutionScaleData _5KScale;
    std::int32_t pixels_1080p = 2073600;
    std::int32_t pixels_720p = 921600;
    ResolutionScaleData _SwitchScale;
    ResolutionScaleData _1080pSwitchScale;
    ResolutionScaleData _PS4Scale;
    ResolutionScaleData _PS4_4KScale;
    ResolutionScaleData _TabletScaleLow;
    ResolutionScaleData _TabletScaleMid;
    ResolutionScaleData _TabletScaleHigh;
    ResolutionScaleData _PhoneScaleVeryLow;
    ResolutionScaleData _PhoneScaleLow;
    ResolutionScaleData _PhoneScaleMid;
    ResolutionScaleData _PhoneScaleHigh;
    /// Editor notes.
    std::string NOTES;
};

}  // namespace holms
