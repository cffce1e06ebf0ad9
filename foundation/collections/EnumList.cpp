/*
 * Logs a key that has no value for `EnumList::Get`, keeping the logging include out of the
 * template's header.
 */
#include "foundation/collections/EnumList.h"

#include "engine/log/LogFormat.h"

namespace holms
{
void enum_list_detail::ReportMissingValue(std::size_t index, std::size_t valueCount)
{
    engine::LogErrorFormat("EnumList: the key at index {0} has no value (there are {1} values)", index,
                           valueCount);
}

}  // namespace holms
