#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
/// What a layer is playing.
struct AnimatorStateInfo
{
    /// `StringToHash` of "<layer name>.<state name>".
    int32_t fullPathHash = 0;
    /// `StringToHash` of the state name.
    int32_t shortNameHash = 0;
    /// Seconds per unit of normalised time at speed 1.
    float length = 0.0f;
    bool loop = false;
    /// 0 at the state's start, 1 at its end; keeps counting past 1 (a looping state's loop count is its
    /// integer part).
    float normalizedTime = 0.0f;
};

/// One thing the animator was asked, in order, whether or not it could be done (tests read these).
struct AnimatorRequest
{
    enum class Kind
    {
        SetBool,
        SetInteger,
        SetFloat,
        SetTrigger,
        ResetTrigger,
        Play,
        Evaluate,
        SetLayerWeight,
    };

    Kind kind = Kind::SetBool;
    /// Parameter hash, or state hash for `Play`.
    int32_t id = 0;
    /// `Play`'s and `SetLayerWeight`'s layer argument.
    int layer = 0;
    /// `SetFloat`'s value, `Play`'s normalised time, `Evaluate`'s delta, `SetLayerWeight`'s weight as
    /// asked (before clamping).
    float floatValue = 0.0f;
    int32_t intValue = 0;
    bool boolValue = false;
};

/// The skeletal-animation stand-in: plays an `AnimatorController`'s layers and holds its parameters.
/// There are no poses. A layer's current state changes through `Play`, `CrossFade` and the controller's
/// transitions, which are tried each time the animator steps (`Evaluate`, or once a frame with
/// `playsEachFrame`); stepping also calls the state events whose time the state passes.
///
/// Initialised means bound: the animator has a controller and has been enabled on an active object since
/// the controller was set. Binding creates the parameters at their defaults and puts every layer in its
/// first state at time 0. An animator on an object that was never active is therefore not initialised.
/// Disabling keeps the binding and the parameter values.
///
/// Parameters and states are addressed by `StringToHash` of their names. Asking an unbound animator, or
/// for a parameter, state or layer it does not have, or for a parameter of another type, logs a warning
/// and changes nothing (reads give false, 0 or 0.0).
/// How an animator's clock advances: with the scaled frame time, in the fixed steps, or with unscaled
/// time. The stand-in records the choice; its own stepping is driven by `Evaluate`.
enum class AnimatorUpdateMode
{
    Normal,
    AnimatePhysics,
    UnscaledTime,
};
ENUM_NAMES(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime)

class Animator final : public Behaviour
{
public:
    /// A frame's animation runs after every behaviour's Update and before their LateUpdate.
    static constexpr int defaultExecutionOrder = -32000;

    void OnEnable() override;
    /// With `playsEachFrame`: steps by the frame's time of the update mode (scaled or unscaled); an
    /// animator that animates physics steps in the fixed steps instead.
    void LateUpdate() override;
    void FixedUpdate() override;

    /// The content form. An animator made by a scene file binds to its `controller` asset when first
    /// enabled; code may still give it another controller through `SetController`. An animator made by
    /// code steps only when asked (`Evaluate`) unless `playsEachFrame` is set.
    template <class V>
    void Fields(V& v)
    {
        v("controller", controllerAsset);
        v("speed", speed);
        v("updateMode", updateMode);
        v("playsEachFrame", playsEachFrame);
        v("fireEvents", fireEvents);
    }

    bool GetPlaysEachFrame() const { return playsEachFrame; }
    void SetPlaysEachFrame(bool value) { playsEachFrame = value; }

    AnimatorUpdateMode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    /// The engine's name hash: 32-bit FNV-1a over the name's UTF-8 bytes (offset basis 2166136261,
    /// prime 16777619), the bits read as a signed integer. Stable across runs and platforms; content
    /// stores these values.
    static int32_t StringToHash(std::string_view name);

    /// Binds at once when the animator is active and enabled; null unbinds and drops the parameters.
    void SetController(std::shared_ptr<const AnimatorController> value);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller; }
    bool IsInitialized() const { return bound; }

    /// Reads a bool or a trigger parameter.
    bool GetBool(int32_t id) const;
    void SetBool(int32_t id, bool value);
    int32_t GetInteger(int32_t id) const;
    void SetInteger(int32_t id, int32_t value);
    float GetFloat(int32_t id) const;
    void SetFloat(int32_t id, float value);
    void SetTrigger(int32_t id);
    void ResetTrigger(int32_t id);

    /// 0 while unbound.
    int GetLayerCount() const { return static_cast<int>(layers.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a layer is blending into; empty (all zero) while the layer is in no transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    /// Whether the layer is blending from its current state into another (see `CrossFade`).
    bool IsInTransition(int layer) const;
    /// Whether the layer has the state (by short-name or full-path hash). False, without a warning,
    /// for a layer it does not have or while unbound: this is the question to ask before `Play`.
    bool HasState(int layer, int32_t stateHash) const;
    /// Makes the state (by short-name or full-path hash) current on the layer at the normalised time.
    /// Layer -1 means the first layer that has the state.
    /// Ends any transition of the layers it plays on.
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    /// Starts a transition of `transitionSeconds` into the state (from its start) on the layer. While it
    /// runs the current state stays current and `Evaluate` advances both; when it has run its time the
    /// state becomes current. A duration of 0 or less plays the state at once.
    void CrossFade(int32_t stateHash, float transitionSeconds, int layer);
    /// Binds again from the controller (parameters back to their defaults, layers to their first
    /// states), when it has one; an animator never bound is bound now.
    void Rebind();
    /// Advances every layer's normalised time by `deltaSeconds` × speed ÷ the state's length, at once
    /// (0 applies the current state as it is). A state of length 0 or less does not advance. Then calls
    /// the events of the current state whose time it passed and takes at most one transition per layer.
    void Evaluate(float deltaSeconds);

    /// 0 for a layer it does not have (or while unbound).
    float GetLayerWeight(int layer) const;
    /// How much the layer's pose covers the layers below it. Kept within 0..1: the blend of poses has
    /// no meaning outside it. A NaN weight is refused with a warning.
    void SetLayerWeight(int layer, float weight);

    /// Whether the animator's own clip events would be sent while it plays (default true). The
    /// stand-in's clips carry no events; the flag is kept for the code that switches it.
    bool GetFireEvents() const { return fireEvents; }
    void SetFireEvents(bool value) { fireEvents = value; }

    /// Playback speed multiplier of `Evaluate`, default 1.
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// The requests so far; a long run keeps only the latest ones (see `kKeptRequests`).
    const std::vector<AnimatorRequest>& GetRequests() const { return requests; }
    /// When the record grows past twice this, its older half is dropped: an animator that content
    /// drives every frame for hours must not grow without end.
    static constexpr size_t kKeptRequests = 16384;
    void ClearRequests() { requests.clear(); }

private:
    struct ParameterValue
    {
        int32_t hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int32_t intValue = 0;
        bool boolValue = false;
    };

    struct LayerState
    {
        int stateIndex = 0;
        float normalizedTime = 0.0f;
        float weight = 1.0f;
        /// -1: in no transition.
        int nextStateIndex = -1;
        float nextNormalizedTime = 0.0f;
        float transitionSeconds = 0.0f;
        float transitionElapsed = 0.0f;
        /// The state was entered since the last step: events at its time 0 are still to come.
        bool entered = true;
    };

    AnimatorStateInfo StateInfo(int layer, int stateIndex, float normalizedTime) const;

    void Bind();
    /// `Evaluate` without the record.
    void Step(float deltaSeconds);
    void SendEvents(const AnimatorControllerState& state, float from, float to, bool entered);
    bool Holds(const AnimatorCondition& condition) const;
    /// Takes the first transition of the layer that applies; false when none does.
    bool TryTransition(int layer);
    void Record(AnimatorRequest request);
    bool CheckBound() const;
    const ParameterValue* FindParameter(int32_t id, AnimatorParameterType type,
                                        bool triggerReadsAsBool = false) const;
    ParameterValue* FindParameter(int32_t id, AnimatorParameterType type);
    int FindState(const AnimatorControllerLayer& layer, int32_t stateHash) const;

    Ref<AnimatorControllerAsset> controllerAsset;
    std::shared_ptr<const AnimatorController> controller;
    std::vector<ParameterValue> parameters;
    std::vector<LayerState> layers;
    std::vector<AnimatorRequest> requests;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool bound = false;
    bool fireEvents = true;
    bool playsEachFrame = false;
};

}  // namespace engine
