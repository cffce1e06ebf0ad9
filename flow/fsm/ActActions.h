#pragma once

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "flow/levels/Act.h"

// The state-machine actions that set and test the level's act.

namespace holms
{
/// Sets the act manager's current act; finishes.
class SetAct : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("act", act);
    }

    Act act = Act::LevelIntro;
};

/// Sets the current act from an enum variable holding an `Act`; finishes.
class SetActFromVariable : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("actValue", actValue);
    }

    engine::FsmValue<Act> actValue;
};

/// Stores the act manager's current act in an enum variable; finishes.
class GetCurrentAct : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("actValue", actValue);
    }

    engine::FsmValue<Act> actValue;
};

/// Compares two acts (or one with the current act) and sends `actEqual` or `actDifferent`; finishes.
class TestAct : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("actValue", actValue);
        v("testValue", testValue);
        v("testCurrentAct", testCurrentAct);
        v("actEqual", actEqual);
        v("actDifferent", actDifferent);
    }

    engine::FsmValue<Act> actValue;
    engine::FsmValue<Act> testValue;
    bool testCurrentAct = false;
    engine::FsmEvent actEqual;
    engine::FsmEvent actDifferent;
};

}  // namespace holms
