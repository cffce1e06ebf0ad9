/*
 * Applies each operation to the left and right motor values separately; only `CopyLeftToRight`
 * lets one side change the other.
 */
#include "input/VibrationSample.h"

namespace holms
{
void VibrationSample::Reset()
{
    left.Reset();
    right.Reset();
}

void VibrationSample::CopyLeftToRight()
{
    right.amp(left.amp());
    right.hiAmp(left.hiAmp());
    right.loAmp(left.loAmp());
    right.hiFreq(left.hiFreq());
    right.loFreq(left.loFreq());
}

void VibrationSample::Add(const VibrationSample& other)
{
    left.Add(other.left);
    right.Add(other.right);
}

}  // namespace holms
