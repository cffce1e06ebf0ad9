#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine
{
class GameObject;

/// Creates a set of objects as one load: while a batch is open, every scene object created is dormant
/// (its components are added but not awoken). `Close` (or the destructor) wakes them all: awake and
/// enable run over every component of the set, by execution order and then hierarchy order, after all
/// of them exist; they start in the next frame's start pass, before their first fixed step or Update.
///
/// Batches nest; objects belong to the innermost open batch. An object created under a dormant parent
/// wakes with that parent, and one in a scene that is still loading wakes when the scene finishes.
class CreationBatch
{
public:
    CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
    ~CreationBatch();

    void Close();
    bool IsOpen() const { return open; }

    /// Called by scene object creation.
    void Record(GameObject* object);

private:
    std::vector<ObjectId> objects;
    bool open = true;
};

}  // namespace engine
