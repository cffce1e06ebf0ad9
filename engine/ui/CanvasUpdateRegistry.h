#pragma once

namespace engine
{
class Graphic;
class RectTransform;

/// The UI's rebuild pass, run in the frame's render phase before the cameras: first the layout of
/// every rectangle marked for it (on its object: each layout element's input calculation and each
/// layout controller, horizontal then vertical), then the mesh of every graphic whose vertices are
/// dirty, whose rectangle changed size or (for texts) whose text changed. Requests made during the
/// pass are served in the same pass, a few rounds at most. Inactive or disabled graphics are left
/// dirty until they are enabled again.
class CanvasUpdateRegistry
{
public:
    static void RegisterGraphicForRebuild(Graphic* graphic);
    /// Asks for the layout of `rect`'s object to be rebuilt at the next pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Runs the pass now (the frame driver's render phase does this every frame).
    static void PerformUpdate();
    /// Layout requests waiting for the next pass.
    static int GetPendingLayoutCount();
};

}  // namespace engine
