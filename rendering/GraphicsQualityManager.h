#pragma once

#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "rendering/FixedResScaling.h"

namespace holms
{
/// The graphics settings of the game. For now it holds the resolution helper, `ScreenRes`.
class GraphicsQualityManager
{
public:
    /// Turns a resolution step into a screen size that keeps the native display's aspect ratio and sets
    /// it on a frame whose reported orientation agrees with the screen's shape. The native edges are
    /// read from the display once (a world reset forgets them), so repeated steps never compound.
    class ScreenRes
    {
    public:
        /// Reads the native edges from the display when they are not known yet.
        static void InitDefaults();
        static int NativeScreenShortEdge() { return defaultScreenShortEdge; }
        static int NativeScreenLongEdge() { return defaultScreenLongEdge; }
        /// The native size turned the way the screen is now (long edge across when wider than high);
        /// the current screen size while the native edges are unknown. Does not read them.
        static engine::Vector2 NativeScreenSize();

        /// Lines of the step's short edge; an unknown step is reported and gives 1080.
        static int GetShortEdge(FixedResScaling step);
        static FixedResScaling GetFixedRes(FixedResScaling step) { return step; }
        /// min(1, the step's short edge / shortEdge).
        static float ScaleResolutionForAndroid(int shortEdge, FixedResScaling step);
        /// The step is no more than 10 lines above the native short edge.
        static bool IsResolutionSupported(FixedResScaling step);
        /// The other platforms' scale factor of a step number, clamped to the eight steps.
        static float GetMultiplier(ScreenResScaling step);

        /// Scales the native size to the step (at most 99 %) and sets it, full screen, on the first
        /// frame on which that is safe, through a task on the shared task runner. A new request replaces
        /// a waiting one.
        static void SetScale(FixedResScaling step);
        /// The reported orientation agrees with the screen's shape (a square screen always does).
        static bool IsSafeToChangeResolution();
        /// Full screen at longEdge × shortEdge in landscape, shortEdge × longEdge otherwise.
        static void SafeSetRes(int longEdge, int shortEdge);
        /// Stops the waiting resolution task, if any.
        static void KillWaitingRoutine();

        static inline int defaultScreenLongEdge = 0;
        static inline int defaultScreenShortEdge = 0;
        static inline engine::RoutineHandle waitForSafeFrameToSetResolution;
    };
};

}  // namespace holms
