#pragma once

namespace holms
{
class HolmReferenceObject;
class SelectableInteractiveObject;

/// Reading a level's map marker where the marker may be missing.
class HolmRefUtils
{
public:
    /// The marker's UI selectable; null when the marker (or its selectable) is gone.
    static SelectableInteractiveObject* GetSelectable(const HolmReferenceObject* marker);
};

}  // namespace holms
