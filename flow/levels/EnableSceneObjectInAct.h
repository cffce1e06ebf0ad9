#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "flow/levels/Act.h"

namespace holms
{
/// Switches a scene object on (or a behaviour's enabled flag) while the level is in one of the listed
/// acts and off otherwise, checked at start and at every act change. A target of any other kind is
/// left alone.
class EnableSceneObjectInAct : public engine::Behaviour
{
public:
    /// An empty target becomes the gate's own scene object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Applies the current act to the target.
    virtual void Check();

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("actsEnabledIn", actsEnabledIn);
    }

    engine::Ref<engine::Object> target;
    std::vector<Act> actsEnabledIn{Act::Act1, Act::Act2};

protected:
    /// Whether the level has an act manager whose act is listed.
    bool IsInListedAct() const;

private:
    void OnActChanged(Act act);

    bool subscribed = false;
};

}  // namespace holms
