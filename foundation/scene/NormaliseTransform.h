#pragma once

// Components that hold an object's transform at its defaults.

#include "engine/core/Behaviour.h"

namespace holms
{
/// Keeps the local (or world) rotation at identity.
class NormaliseRotation : public engine::Behaviour
{
public:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    template <class V>
    void Fields(V& v)
    {
        v("isLocal", isLocal);
    }

    bool isLocal = true;

private:
    void Apply();
};

/// Keeps the local scale at one.
class NormaliseScale : public engine::Behaviour
{
public:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

    template <class V>
    void Fields(V&)
    {
    }

private:
    void Apply();
};

/// Resets the local scale, rotation and position once, when started.
class NormaliseTransform : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V&)
    {
    }
};

/// In play, removes a root object unless `persistWithNoParent`; in the editor outside play, holds the
/// transform at its defaults.
class EnforceDefaultTransform : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("persistWithNoParent", persistWithNoParent);
        v("isLocal", isLocal);
    }

    bool persistWithNoParent = false;
    bool isLocal = true;

private:
    void Apply();
};

}  // namespace holms
