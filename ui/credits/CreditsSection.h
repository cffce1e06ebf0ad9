#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/credits/CreditsLineItem.h"

namespace holms
{
/// One section of the credits: a heading line and the lines under it, built in the editor from the
/// blueprints and the columns of a spreadsheet table.
class CreditsSection : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("headerBlueprint", headerBlueprint);
        v("itemBlueprint", itemBlueprint);
        v("ColumnsToRead", ColumnsToRead);
        v("header", header);
        v("items", items);
    }

    /// Editor only.
    engine::Ref<CreditsLineItem> headerBlueprint;
    /// Editor only.
    engine::Ref<CreditsLineItem> itemBlueprint;
    std::vector<std::string> ColumnsToRead = {"Name"};
    engine::Ref<CreditsLineItem> header;
    std::vector<engine::Ref<CreditsLineItem>> items;
};

}  // namespace holms
