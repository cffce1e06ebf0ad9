#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace holms::app
{
/// What a digest covers.
enum class DigestScope
{
    /// Everything below: what a run from the command line prints and the pinned digests hold.
    Everything,
    /// Only what follows the stage time reached, not the way there: what a scrub along any path must
    /// reproduce.
    FollowsStageTime,
};

/// A stable hash over what the level's stage clock drives, with a readable dump beside it, so that two
/// runs that reach the same stage time by different paths can be compared and a difference names the
/// object, the component and the field.
///
/// Taken over the loaded scenes after a frame. One line per value, in scene order. What follows the
/// stage time:
///   clock StageTime = 12.5
///   <object path> StageTimeObjectController.spline = Path_A
///   <object path> StageTimeObjectController.offset = 3.25
///   <object path> Animator.layer0 = <state hash> @ <normalised time> x <weight>   (an animator the game
///     steps; one that steps itself each frame plays on the engine's clock, under `Everything` only)
///   <object path> ParticleSystem.particles = 12   (a particle loop's, and where each particle is)
///   <object path> ParticleSystem.particle0 = (x, y, z)
///   <object path> StageTimePhysics.body0 = (x, y, z) (x, y, z, w)   (bodies posed from a recording)
///   <object path> RadialTimeShimmerEffect.material._ZoomAmount = 12.5   (a shimmer on the stage clock)
///   <object path> SplineLightingControls.skybox._Tint = (r, g, b, a)     (the lighting blended by a place)
/// Clocks and times are written with nine significant digits, so equal lines mean equal values; places on
/// splines (offsets, positions, rotations) to four decimals, since a spline object keeps its stored place
/// when a new one is within 1e-5 of it, so one moment reached by two paths may differ below that; the
/// lighting blended by a place on a spline likewise, as it is blended again only when the place moves by
/// more than that.
///
/// What follows the way the clock moved as well (`DigestScope::Everything` only): the shader clocks
/// ("shader _SceneTime = 12.5 delta 0.0166", smoothed towards the clock's speed and creeping on while
/// it stands), and the time looks on screen, which answer to how fast and which way the clock runs (the
/// distortion effect's smoothed strength, speed and block power, its own shader clock and the values of
/// its drawn material; the colour grade's lean and blend; the tape rewind's values and material), the
/// animators moved on by each step of the clock (`StageTimeLayerAnimator`, `AnimationAccumulator`: they
/// sum the steps, so two paths to one moment differ in the last digits), a particle loop's own clock and
/// a variable-speed loop (both sum the pieces they were simulated by), a controller whose own clock a
/// lerp marker shifts (the shift blends in over real time, and just past the marker the controller
/// stands on the side it came from), a manual-time player plays (it sums its clock's steps) or a creature
/// drives in its own rhythm (`LoopingRealtimeSTOC`: it hops in real time once woken), and the
/// materials moved by how the clock moved: a shimmer on another clock, light-phobic vines (their look eases
/// by the size of each step of the clock, so a jump shows the end of the ease and a walk the ease), a
/// character's ghost (it fades over the clock's steps either way), and textures scrolled by the sum of the
/// clock's steps, by the way it runs or by how fast an object moves (`AnimatedUVs`,
/// `OscilloscopeWaveAnimator`, `VelocityMaterialOffset`).
///
/// Left out of `DigestScope::FollowsStageTime` while a character plays a real-time action and until its
/// clock has caught up after it: that character's place and its animator's layers, which follow how long
/// the action has played, and the lighting blended by its place; a line "<object path> acts in real
/// time" (or "follows a character acting in real time") stands in their place.
///
/// Left out because they depend on the way the player came, not on the stage time they reached:
/// the real-time clocks (real, continuous scene and cumulative time, and the glitch clocks, which the
/// glitch controller drives in real time), the look-ahead and history of periods (how far ahead a
/// controller has generated periods depends on where it has been), and one-shot sounds (a sound
/// already played stays played). Audio voices appear through their stage-time players' positions.
class StateDigest
{
public:
    /// The digest of the loaded scenes now.
    static StateDigest Take(DigestScope scope = DigestScope::Everything);

    /// 64-bit FNV-1a over the dump.
    uint64_t Hash() const;
    /// The digest without the lines of the objects at these paths (theirs and those of the
    /// components on them, not their children's).
    StateDigest Without(const std::vector<std::string>& paths) const;
    /// Every line, each ending in a newline.
    std::string Dump() const;
    /// The lines that differ from another digest's (at most `limit`), as "- mine" / "+ theirs".
    std::string Difference(const StateDigest& other, size_t limit = 20) const;
    /// True when any digested number is NaN or infinite.
    bool HasNonFinite() const { return nonFinite; }

    std::vector<std::string> lines;
    /// The paths of the objects left out because a character on them acts in real time, or their lighting
    /// follows one.
    std::vector<std::string> actingInRealTime;

private:
    bool nonFinite = false;
    friend class StateDigestWriter;
};

}  // namespace holms::app
