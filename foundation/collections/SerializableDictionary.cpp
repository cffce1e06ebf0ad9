/*
 * Logs the misuse that SerializableDictionary detects. Keys arrive already turned into text, so
 * nothing here depends on the key type. Each function only logs; the calling method then refuses
 * the change or falls back to a default.
 */
#include "foundation/collections/SerializableDictionary.h"

#include "engine/log/LogFormat.h"

namespace holms
{
void serializable_dictionary_detail::ReportDuplicateKey(const std::string& key)
{
    engine::LogErrorFormat("An item with the same key has already been added. Key: {0}", key);
}

void serializable_dictionary_detail::ReportMissingKey(const std::string& key)
{
    engine::LogErrorFormat("The given key '{0}' was not present in the dictionary.", key);
}

void serializable_dictionary_detail::ReportLengthMismatch(std::size_t keyCount, std::size_t valueCount)
{
    engine::LogErrorFormat(
        "there are {0} keys and {1} values after deserialization. Make sure that both key and value types "
        "are "
        "serializable.",
        keyCount, valueCount);
}

void serializable_dictionary_detail::ReportCopyOutOfRange(int index, std::size_t arrayLength,
                                                          std::size_t count)
{
    // Arguments follow the placeholders, not the parameter list: 3 entries, length 4 and index 2
    // are reported in that order.
    engine::LogErrorFormat("CopyTo: {0} entries do not fit an array of {1} from index {2}", count,
                           arrayLength, index);
}

}  // namespace holms
