#pragma once

#include "engine/event/Event.h"
#include "flow/levels/Act.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// The act of the open level. It announces its starting act when it starts, and every act set since.
class ActManager : public SingletonBehaviour<ActManager>
{
public:
    void Start() override;

    Act currentAct() const { return _currentAct; }
    /// Sets the act when it differs from the current one; an equal act does nothing.
    void currentAct(Act act);
    /// Stores the act, raises `OnActChanged`, then broadcasts the act's name ("Act2") to the scenes'
    /// state machines, even when the act is unchanged.
    void SetAct(Act act);

    template <class V>
    void Fields(V& v)
    {
        v("_currentAct", _currentAct);
    }

    static inline engine::Event<Act> OnActChanged;

private:
    /// The act the level starts in.
    Act _currentAct = Act::LevelIntro;
};

}  // namespace holms
