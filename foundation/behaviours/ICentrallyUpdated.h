#pragma once

namespace holms
{
/// An object called once per frame (or late frame) by the `CentralUpdateManager` while it is
/// registered there, instead of by an engine handler of its own. Implemented by components.
class ICentrallyUpdated
{
public:
    virtual ~ICentrallyUpdated() = default;

    virtual void DoCentralUpdate() = 0;
};

}  // namespace holms
