#pragma once

namespace holms
{
/// What one motor is asked to do: amplitudes 0..1 and the two band frequencies in Hz. Every setter
/// clamps into its channel's range; a value that is not a number leaves the channel at its reset value
/// (amplitude 0, the middle frequency), so bad content cannot reach a motor.
class VibrationValue
{
public:
    float amp() const { return _amp; }
    void amp(float value);
    float hiAmp() const { return _hiAmp; }
    void hiAmp(float value);
    float loAmp() const { return _loAmp; }
    void loAmp(float value);
    float hiFreq() const { return _hiFreq; }
    void hiFreq(float value);
    float loFreq() const { return _loFreq; }
    void loFreq(float value);

    /// Amplitudes 0, `hiFreq` 320, `loFreq` 160.
    void Reset();
    /// Amplitudes add (clamped to 0..1); `hiFreq` takes the larger, `loFreq` the smaller of the two.
    void Add(const VibrationValue& other);

private:
    float _amp = 0.0f;
    float _hiAmp = 0.0f;
    float _loAmp = 0.0f;
    float _hiFreq = 320.0f;
    float _loFreq = 160.0f;
};

}  // namespace holms
