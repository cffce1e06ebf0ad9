/*
 * Gathers the type registrations of the line components and one data asset in a single function,
 * without any other logic.
 */
#include "rendering/lines/RenderingLinesTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/spline/Spline.h"
#include "rendering/lines/ConstellationLineData.h"
#include "rendering/lines/EpicColourTinter.h"
#include "rendering/lines/LineRendererSpline.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/lines/SimpleVectorLineList.h"

namespace holms
{
void RegisterRenderingLinesTypes()
{
    REGISTER_COMPONENT(LineRendererSpline);
    REGISTER_COMPONENT(EpicColourTinter);
    REGISTER_COMPONENT(ScreenSpaceLines);
    REGISTER_COMPONENT(ScreenSpaceLinesManager);
    REGISTER_COMPONENT(SimpleVectorLineList);
    // Both circle types are declared in SimpleVectorLineList.h, so they have no include of their
    // own.
    REGISTER_COMPONENT(LineRendererCircle);
    REGISTER_COMPONENT(LineRendererCircleSegment);
    REGISTER_DATA_ASSET(ConstellationLineData);
}

}  // namespace holms
