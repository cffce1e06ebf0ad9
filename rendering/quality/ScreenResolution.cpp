/*
 * Compares screen sizes, given as pointers that may be null, and formats one as text.
 */
#include "rendering/quality/ScreenResolution.h"

#include "engine/text/Format.h"

namespace holms
{
bool ScreenResolution::Equals(const ScreenResolution* a, const ScreenResolution* b)
{
    // Comparing the pointers gives true just when both are null.
    if (!a || !b)
        return a == b;
    return a->Equals(*b);
}

std::string ScreenResolution::ToString() const
{
    return engine::Format("{0} x {1}", width, height);
}

}  // namespace holms
