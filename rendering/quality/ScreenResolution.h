#pragma once

#include <string>

namespace holms
{
/// A screen size offered by the resolution options.
struct ScreenResolution
{
    ScreenResolution() = default;
    ScreenResolution(int width, int height) : width(width), height(height) {}

    /// Two absent sizes are equal, one absent size equals nothing, else both edges match.
    static bool Equals(const ScreenResolution* a, const ScreenResolution* b);
    bool Equals(const ScreenResolution& other) const
    {
        return width == other.width && height == other.height;
    }
    friend bool operator==(const ScreenResolution& a, const ScreenResolution& b) { return a.Equals(b); }
    /// "1920 x 1080".
    std::string ToString() const;

    template <class V>
    void Fields(V& v)
    {
        v("width", width);
        v("height", height);
    }

    int width = 0;
    int height = 0;
};

}  // namespace holms
