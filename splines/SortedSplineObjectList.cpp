/*
 * Logs rejected indices for the list template from one plain function, shared by lists of
 * different element types.
 */
#include "splines/SortedSplineObjectList.h"

#include "engine/text/Format.h"

namespace holms::sorted_list_detail
{
void ReportBadIndex(const char* operation, int index, int count)
{
    engine::LogError(engine::Format("SortedSplineObjectList.{0}: index {1} is outside the list of {2}",
                                    operation, index, count));
}

}  // namespace holms::sorted_list_detail
