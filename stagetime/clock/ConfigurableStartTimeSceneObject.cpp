/*
 * Forwards start time and time scale to a referenced component through its IConfigurableStartTime
 * interface. Every accessor resolves the component anew through activated(), so a reference that
 * is empty or of the wrong type falls back to a neutral value on reads and makes writes do
 * nothing.
 */
#include "stagetime/clock/ConfigurableStartTimeSceneObject.h"

#include "engine/log/LogFormat.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
IConfigurableStartTime* ConfigurableStartTimeSceneObject::activated() const
{
    engine::Component* component = activatedObject.Get();
    if (!component)
        return nullptr;
    auto* configurable = dynamic_cast<IConfigurableStartTime*>(component);
    // The flag is mutable because this runs from const reads, which may come every frame and would
    // otherwise flood the log.
    if (!configurable && !reportedWrongType)
    {
        reportedWrongType = true;
        engine::LogErrorFormat(component, "{0} does not implement IConfigurableStartTime", component);
    }
    return configurable;
}

float ConfigurableStartTimeSceneObject::GetStartTime() const
{
    const IConfigurableStartTime* configurable = activated();
    return configurable ? configurable->GetStartTime() : 0.0f;
}

void ConfigurableStartTimeSceneObject::SetStartTime(float value) const
{
    if (IConfigurableStartTime* configurable = activated())
        configurable->SetStartTime(value);
}

TimeType ConfigurableStartTimeSceneObject::GetTimeScale() const
{
    const IConfigurableStartTime* configurable = activated();
    return configurable ? configurable->GetTimeScale() : TimeType::NONE;
}

void ConfigurableStartTimeSceneObject::SetTimeScale(TimeType value) const
{
    if (IConfigurableStartTime* configurable = activated())
        configurable->SetTimeScale(value);
}

bool ConfigurableStartTimeSceneObject::IsAfterTime() const
{
    const IConfigurableStartTime* configurable = activated();
    if (!configurable)
        return false;
    // Inclusive and not latched: with a start time of 5 the answer is true at 5, and false again
    // if the clock goes back to 4.9.
    return TimeTypeUtils::GetTime(configurable->GetTimeScale()) >= configurable->GetStartTime();
}

}  // namespace holms
