#pragma once

namespace holms
{
class ISelectableAccessor;

class SelectionExtensions
{
public:
    /// The widget is interactable, it is the current event system's selected object and it shows as
    /// highlighted or pressed. False for none.
    static bool IsSelected(ISelectableAccessor* accessor);
};

}  // namespace holms
