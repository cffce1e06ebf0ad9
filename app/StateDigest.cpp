#include "app/StateDigest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include <fmt/format.h>

#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "characters/animation/CharacterAnimator.h"
#include "characters/ghosts/CharacterGhost.h"
#include "characters/jumper/LoopingRealtimeSTOC.h"
#include "characters/lighting/SplineLightingControls.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/spline/Spline.h"
#include "flow/menus/TimePauseDistortEffect.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "rendering/animators/UVAnimators.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "rendering/effects/VHSRewindFilter.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/AnimationAccumulator.h"
#include "stagetime/animation/StageTimeLayerAnimator.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "stagetime/objects/STOCManualTimePlayer.h"
#include "stagetime/objects/StageTimeLerpMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriod.h"
#include "stagetime/particles/LoopingStageTimeParticlesBase.h"
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"
#include "stagetime/physics/StageTimePhysics.h"

namespace holms::app
{
class StateDigestWriter
{
public:
    explicit StateDigestWriter(StateDigest& digest) : digest(digest) {}

    // "Root/Child/Leaf", with "#2" after a name that a sibling before it already has, so that objects of
    // the same name under one parent still get lines of their own.
    std::string PathOf(const engine::GameObject* object)
    {
        if (const auto found = paths.find(object); found != paths.end())
            return found->second;
        std::string path;
        const engine::Transform* parent = object->GetTransform()->GetParent();
        std::string name = object->GetName();
        if (parent)
        {
            int before = 0;
            for (int i = 0; i < parent->GetChildCount(); ++i)
            {
                const engine::Transform* sibling = parent->GetChild(i);
                if (sibling == object->GetTransform())
                    break;
                if (sibling->GetGameObject()->GetName() == name)
                    ++before;
            }
            if (before > 0)
                name += fmt::format("#{}", before + 1);
            path = PathOf(parent->GetGameObject()) + "/" + name;
        }
        else
        {
            path = object->GetScene().GetName() + ":" + name;
        }
        paths.emplace(object, path);
        return path;
    }

    std::string Number(float value)
    {
        if (!std::isfinite(value))
            digest.nonFinite = true;
        // -0 and 0 are the same place.
        return fmt::format("{:.9g}", value == 0.0f ? 0.0f : value);
    }

    // A spline object keeps its stored position when a new one is within 1e-5 of it (so that a change
    // too small to matter raises no event): the same moment reached along two paths can hold offsets that
    // differ below that. Places on splines are therefore written to 1e-4, well above the tolerance.
    std::string Place(float value)
    {
        if (!std::isfinite(value))
            digest.nonFinite = true;
        const float rounded = std::round(value * 1e4f) / 1e4f;
        return fmt::format("{:.4f}", rounded == 0.0f ? 0.0f : rounded);
    }

    std::string Vector(const engine::Vector3& v)
    {
        return fmt::format("({}, {}, {})", Place(v.x), Place(v.y), Place(v.z));
    }

    std::string Rotation(const engine::Quaternion& q)
    {
        // q and -q are one rotation: the sign is fixed by the first component that is not zero.
        float sign = 1.0f;
        for (const float part : {q.w, q.x, q.y, q.z})
        {
            if (part != 0.0f)
            {
                sign = part < 0.0f ? -1.0f : 1.0f;
                break;
            }
        }
        return fmt::format("({}, {}, {}, {})", Place(sign * q.x), Place(sign * q.y), Place(sign * q.z),
                           Place(sign * q.w));
    }

    void Line(std::string text) { digest.lines.push_back(std::move(text)); }

    std::string Values(const engine::Vector4& v)
    {
        return fmt::format("({}, {}, {}, {})", Number(v.x), Number(v.y), Number(v.z), Number(v.w));
    }

    /// How the values of a material are written: in full, or as places on splines are (for values
    /// blended by a place on a spline).
    enum class Precision
    {
        Full,
        Place,
    };

    // One line per value a material holds, by property name, in the order they were first set.
    void MaterialLines(const std::string& prefix, const engine::Material* material,
                       Precision precision = Precision::Full)
    {
        if (!material)
        {
            Line(prefix + " = none");
            return;
        }
        Line(fmt::format("{}.shader = {}", prefix, material->GetShaderName()));
        BlockLines(prefix, material->GetValues(), precision);
    }

    void BlockLines(const std::string& prefix, const engine::MaterialPropertyBlock& block,
                    Precision precision = Precision::Full)
    {
        const auto number = [&](float value)
        { return precision == Precision::Full ? Number(value) : Place(value); };
        const auto values = [&](const engine::Vector4& v)
        { return fmt::format("({}, {}, {}, {})", number(v.x), number(v.y), number(v.z), number(v.w)); };
        for (const engine::MaterialPropertyBlock::Entry& entry : block.GetEntries())
        {
            const std::string name = fmt::format("{}.{}", prefix, engine::Shader::PropertyName(entry.id));
            switch (entry.kind)
            {
                case engine::MaterialPropertyBlock::ValueKind::Float:
                    Line(fmt::format("{} = {}", name, number(entry.floatValue)));
                    break;
                case engine::MaterialPropertyBlock::ValueKind::Vector:
                    Line(fmt::format("{} = {}", name, values(entry.vectorValue)));
                    break;
                case engine::MaterialPropertyBlock::ValueKind::Color:
                {
                    const engine::Color& c = entry.colorValue;
                    Line(fmt::format("{} = {}", name, values(engine::Vector4(c.r, c.g, c.b, c.a))));
                    break;
                }
                case engine::MaterialPropertyBlock::ValueKind::Texture:
                {
                    const engine::Texture* texture = entry.textureValue.Get();
                    Line(fmt::format("{} = texture {}", name,
                                     texture ? texture->GetName() : std::string("none")));
                    break;
                }
            }
        }
    }

    std::string Pair(const engine::Vector2& v) { return fmt::format("({}, {})", Number(v.x), Number(v.y)); }

private:
    StateDigest& digest;
    std::map<const engine::GameObject*, std::string> paths;
};

StateDigest StateDigest::Take(DigestScope scope)
{
    StateDigest digest;
    StateDigestWriter out(digest);
    out.Line(fmt::format("clock StageTime = {}", out.Number(StageTimeManager::GetTime(TimeType::StageTime))));

    // A controller whose own clock a lerp marker shifts as it crosses the marker follows the way the
    // clock came: the shift blends in over real time, and just past the marker it stands on either side
    // of it by the side it came from. So does one played by a manual-time player, which sums the steps of
    // its clock (real time, by default), and a creature's that keeps its own rhythm: it hops in real time,
    // woken by what happened on the way.
    std::unordered_set<const StageTimeObjectController*> shifted;
    if (scope == DigestScope::FollowsStageTime)
    {
        for (const StageTimeLerpMarker* marker : engine::FindComponentsInLoadedScenes<StageTimeLerpMarker>())
            shifted.insert(marker->controller.Get());
        for (const STOCManualTimePlayer* player :
             engine::FindComponentsInLoadedScenes<STOCManualTimePlayer>())
            shifted.insert(player->controller.Get());
        for (const LoopingRealtimeSTOC* creature :
             engine::FindComponentsInLoadedScenes<LoopingRealtimeSTOC>())
            shifted.insert(creature->controller.Get());
    }
    // A character playing a real-time action (an interaction's animation) holds its controller's clock
    // while stage time goes on, and catches up after it in real time: until it has caught up, its place
    // and its animator's layers follow how long the action has played, not the stage time. They are
    // left out, and a line says so.
    std::unordered_set<const StageTimeObjectController*> acting;
    std::unordered_set<const engine::Animator*> actingAnimators;
    if (scope == DigestScope::FollowsStageTime)
    {
        for (const CharacterAnimator* character : engine::FindComponentsInLoadedScenes<CharacterAnimator>())
        {
            // One whose controller is left out already (a creature hopping in real time) is not waited
            // for: it never stops.
            const StageTimeObjectController* controller = character->controller();
            if (shifted.contains(controller) ||
                (!character->IsPlayingRealTimeAnimation() && !(controller && controller->IsPaused())))
                continue;
            for (const engine::GameObject* object :
                 {controller ? controller->GetGameObject() : nullptr,
                  character->animator() ? character->animator()->GetGameObject() : nullptr})
            {
                if (object && std::find(digest.actingInRealTime.begin(), digest.actingInRealTime.end(),
                                        out.PathOf(object)) == digest.actingInRealTime.end())
                {
                    digest.actingInRealTime.push_back(out.PathOf(object));
                    out.Line(out.PathOf(object) + " acts in real time");
                }
            }
            acting.insert(controller);
            actingAnimators.insert(character->animator());
        }
    }
    for (StageTimeObjectController* controller :
         engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
    {
        if (shifted.contains(controller) || acting.contains(controller))
            continue;
        const SplineObject* object = controller->splineObject();
        const std::string path = out.PathOf(controller->GetGameObject());
        if (!object)
        {
            out.Line(fmt::format("{} StageTimeObjectController.splineObject = none", path));
            continue;
        }
        // The period the clock is in: where it started and ends, in offset and time.
        const StageTimePeriod period = controller->GetCurrentPeriod();
        out.Line(fmt::format("{} StageTimeObjectController.period = {} @ {} -> {} @ {}", path,
                             out.Number(period.initial.offset), out.Number(period.initial.time),
                             out.Number(period.final.offset), out.Number(period.final.time)));
        const engine::Spline* spline = object->spline();
        out.Line(fmt::format("{} StageTimeObjectController.spline = {}", path,
                             spline ? out.PathOf(spline->GetGameObject()) : std::string("none")));
        out.Line(
            fmt::format("{} StageTimeObjectController.offset = {}", path, out.Place(object->splineOffset())));
        out.Line(fmt::format("{} StageTimeObjectController.position = {}", path,
                             out.Vector(object->GetPosition())));
        out.Line(fmt::format("{} StageTimeObjectController.rotation = {}", path,
                             out.Rotation(object->GetRotation())));
    }

    for (engine::Animator* animator : engine::FindComponentsInLoadedScenes<engine::Animator>())
    {
        // An animator that steps itself each frame plays on the engine's clock: its state says how long
        // the level has run, not where its stage clock stands. A layer moved on by each step of the
        // clock sums the steps: reached by two paths, its pose differs in the last digits.
        const engine::GameObject* object = animator->GetGameObject();
        if (scope == DigestScope::FollowsStageTime &&
            (animator->GetPlaysEachFrame() || object->GetComponent<StageTimeLayerAnimator>() ||
             object->GetComponent<AnimationAccumulator>() || actingAnimators.contains(animator)))
            continue;
        const std::string path = out.PathOf(animator->GetGameObject());
        for (int layer = 0; layer < animator->GetLayerCount(); ++layer)
        {
            // A layer of no weight shows nothing, whatever it last played (a character's real-time
            // layer keeps the end of the last action it played, which a scrubbed path may never have
            // reached).
            if (animator->GetLayerWeight(layer) == 0.0f)
            {
                out.Line(fmt::format("{} Animator.layer{} off", path, layer));
                continue;
            }
            const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
            out.Line(fmt::format("{} Animator.layer{} = {} @ {} x {}", path, layer, state.fullPathHash,
                                 out.Number(state.normalizedTime),
                                 out.Number(animator->GetLayerWeight(layer))));
        }
    }

    // Particle loops show the particles of their moment: a snapshot of their loop simulated on by the
    // rest of its step (places as places are: a step taken in one piece and in several differ below
    // that). The system's own clock sums every piece it was simulated by, so it follows the way the
    // clock came; so does a variable-speed loop, whose time sums the clock's steps.
    std::unordered_set<const engine::ParticleSystem*> loopSystems;
    for (LoopingStageTimeParticlesBase* loop :
         engine::FindComponentsInLoadedScenes<LoopingStageTimeParticlesBase>())
    {
        const bool summed = dynamic_cast<const LoopingStageTimeParticlesVariableSpeed*>(loop) != nullptr;
        if (scope == DigestScope::FollowsStageTime && summed)
            continue;
        for (engine::ParticleSystem* system : loop->GetGameObject()->GetComponents<engine::ParticleSystem>())
        {
            if (!loopSystems.insert(system).second)
                continue;
            const std::string path = out.PathOf(system->GetGameObject());
            if (scope == DigestScope::Everything)
                out.Line(fmt::format("{} ParticleSystem.time = {}", path, out.Number(system->GetTime())));
            out.Line(fmt::format("{} ParticleSystem.particles = {}", path, system->GetParticleCount()));
            const std::vector<engine::Particle>& particles = system->GetParticles();
            for (size_t i = 0; i < particles.size(); ++i)
                out.Line(fmt::format("{} ParticleSystem.particle{} = {}", path, i,
                                     out.Vector(particles[i].position)));
        }
    }

    // Looping stage-time audio sets its voices' play positions from stage time.
    for (LoopingStageTimeAudio* loop : engine::FindComponentsInLoadedScenes<LoopingStageTimeAudio>())
    {
        for (engine::AudioSource* source : loop->GetGameObject()->GetComponents<engine::AudioSource>())
        {
            const std::string path = out.PathOf(source->GetGameObject());
            out.Line(fmt::format("{} AudioSource.playing = {}", path, source->IsPlaying()));
            out.Line(fmt::format("{} AudioSource.time = {}", path,
                                 out.Number(source->IsPlaying() ? source->GetTime() : 0.0f)));
        }
    }
    // Bodies that follow a recording are posed from the clock (a recording one simulates for real).
    for (StageTimePhysics* physics : engine::FindComponentsInLoadedScenes<StageTimePhysics>())
    {
        if (physics->state != StageTimePhysics::State::Playback)
            continue;
        const std::string path = out.PathOf(physics->GetGameObject());
        for (size_t i = 0; i < physics->bodiesToRecord.size(); ++i)
        {
            const engine::Rigidbody* body = physics->bodiesToRecord[i].Get();
            if (!body)
                continue;
            const engine::Transform* transform = body->GetGameObject()->GetTransform();
            out.Line(fmt::format("{} StageTimePhysics.body{} = {} {}", path, i,
                                 out.Vector(transform->GetPosition()),
                                 out.Rotation(transform->GetRotation())));
        }
    }

    // Materials whose values are the stage time, or a place that follows it: a shimmer on the stage
    // clock turns and zooms by it; the lighting blended along a spline by a controller's place (written
    // as places are, since the blend is left alone while the place moves by less than 1e-5).
    for (RadialTimeShimmerEffect* shimmer : engine::FindComponentsInLoadedScenes<RadialTimeShimmerEffect>())
    {
        if (shimmer->timeScale == TimeType::StageTime)
            out.MaterialLines(out.PathOf(shimmer->GetGameObject()) + " RadialTimeShimmerEffect.material",
                              shimmer->GetShaderMaterial());
    }
    for (SplineLightingControls* lighting : engine::FindComponentsInLoadedScenes<SplineLightingControls>())
    {
        const SceneLightingSettings* blended = lighting->sceneLightingSettings.Get();
        if (!blended)
            continue;
        // Blended by the place of a character acting in real time, it follows that character.
        if (acting.contains(lighting->controller.Get()))
        {
            const std::string object = out.PathOf(lighting->GetGameObject());
            digest.actingInRealTime.push_back(object);
            out.Line(object + " follows a character acting in real time");
            continue;
        }
        const std::string path = out.PathOf(lighting->GetGameObject()) + " SplineLightingControls";
        if (const engine::Material* sky = blended->skybox.Get())
            out.MaterialLines(path + ".skybox", sky, StateDigestWriter::Precision::Place);
        if (const engine::Material* ocean = blended->oceanMaterial.Get())
            out.MaterialLines(path + ".oceanMaterial", ocean, StateDigestWriter::Precision::Place);
    }

    if (scope == DigestScope::FollowsStageTime)
        return digest;

    // A shader clock publishes (time / 20, time, delta, 1 / delta): its time and delta say it all (and
    // the inverse of a still clock's delta is infinite by design).
    if (const StageTimeManager* manager = StageTimeManager::instance())
    {
        for (const GlobalShaderTime* clock : {&manager->shaderTime, &manager->shaderTimeAlt})
        {
            if (!clock->shaderGlobalName.empty())
                out.Line(fmt::format("shader {} = {} delta {}", clock->shaderGlobalName,
                                     out.Number(clock->GetGlobalTime()), out.Number(clock->GetGlobalDt())));
        }
    }
    for (TimePauseDistortEffect* effect : engine::FindComponentsInLoadedScenes<TimePauseDistortEffect>())
    {
        const std::string path = out.PathOf(effect->GetGameObject()) + " TimePauseDistortEffect";
        out.Line(fmt::format("{}.strength = {}", path, out.Number(effect->effectStrength)));
        out.Line(fmt::format("{}.timeSpeed = {}", path, out.Number(effect->timeSpeed)));
        out.Line(fmt::format("{}.blockPower = {}", path, out.Number(effect->blockPower)));
        out.Line(fmt::format("{}.interactionPower = {}", path, out.Number(effect->interactionPower)));
        out.Line(fmt::format("{}.shaderTime = {}", path, out.Number(effect->shaderTime)));
        out.MaterialLines(path + ".material", effect->GetShaderMaterial());
    }
    // The colour grade leans towards the way the clock runs, smoothed in real time.
    for (ColorGradeStageTimeDelta* grade : engine::FindComponentsInLoadedScenes<ColorGradeStageTimeDelta>())
    {
        const std::string path = out.PathOf(grade->GetGameObject()) + " ColorGradeStageTimeDelta";
        out.Line(fmt::format("{}.timeDelta = {}", path, out.Number(grade->timeDelta)));
        if (const engine::ColorGradingEffect* effect = grade->_colorGradeScript.Get())
        {
            const engine::Texture* blended = effect->lutBlendTexture.Get();
            out.Line(fmt::format("{}.effect = {} x {}", path,
                                 blended ? blended->GetName() : std::string("none"),
                                 out.Number(effect->blendAmount)));
        }
    }
    for (VHSEffectOnRewind* rewind : engine::FindComponentsInLoadedScenes<VHSEffectOnRewind>())
    {
        out.Line(fmt::format("{} VHSEffectOnRewind.currentValue = {}", out.PathOf(rewind->GetGameObject()),
                             out.Number(rewind->currentValue)));
    }
    // Materials that follow another clock or how the stage clock moved: a shimmer on another clock;
    // vines easing their look by the size of each step of their clock (a jump shows the end of the ease
    // at once, a walk shows it easing); a ghost fading out over the clock's steps either way; textures
    // scrolled by the sum of the clock's steps (wrapped, so that the sums over two paths differ by
    // rounding), by the way it runs or by how fast an object moves.
    for (RadialTimeShimmerEffect* shimmer : engine::FindComponentsInLoadedScenes<RadialTimeShimmerEffect>())
    {
        if (shimmer->timeScale != TimeType::StageTime)
            out.MaterialLines(out.PathOf(shimmer->GetGameObject()) + " RadialTimeShimmerEffect.material",
                              shimmer->GetShaderMaterial());
    }
    for (LightPhobicVines* vines : engine::FindComponentsInLoadedScenes<LightPhobicVines>())
    {
        const std::string path = out.PathOf(vines->GetGameObject()) + " LightPhobicVines";
        out.Line(fmt::format("{}.visibleStrength = {}", path, out.Number(vines->visibleStrength)));
        out.Line(
            fmt::format("{}.visibleSolidification = {}", path, out.Number(vines->visibleSolidification)));
        if (const engine::Renderer* renderer = vines->vineRenderer.Get())
            out.BlockLines(path + ".properties", renderer->GetPropertyBlock());
    }
    for (CharacterGhost* ghost : engine::FindComponentsInLoadedScenes<CharacterGhost>())
    {
        if (const engine::Material* material = ghost->GetMaterial())
            out.MaterialLines(out.PathOf(ghost->GetGameObject()) + " CharacterGhost.material", material);
    }
    for (AnimatedUVs* uvs : engine::FindComponentsInLoadedScenes<AnimatedUVs>())
    {
        out.Line(fmt::format("{} AnimatedUVs.uvOffset = {}", out.PathOf(uvs->GetGameObject()),
                             out.Pair(uvs->uvOffset)));
    }
    for (OscilloscopeWaveAnimator* wave : engine::FindComponentsInLoadedScenes<OscilloscopeWaveAnimator>())
    {
        out.Line(fmt::format("{} OscilloscopeWaveAnimator.prop = {}", out.PathOf(wave->GetGameObject()),
                             out.Values(wave->GetVector())));
    }
    for (VelocityMaterialOffset* scroll : engine::FindComponentsInLoadedScenes<VelocityMaterialOffset>())
    {
        const engine::Renderer* renderer = scroll->_renderer.Get();
        const engine::Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
        if (!material)
            continue;
        out.Line(fmt::format(
            "{} VelocityMaterialOffset.offset = {}", out.PathOf(scroll->GetGameObject()),
            out.Pair(material->GetTextureOffset(engine::Shader::PropertyToID(scroll->textureName)))));
    }
    for (VHSRewindFilter* filter : engine::FindComponentsInLoadedScenes<VHSRewindFilter>())
    {
        const std::string path = out.PathOf(filter->GetGameObject()) + " VHSRewindFilter";
        out.Line(fmt::format("{} = {} blend {} cryptage {} parasite {} {} time {}", path,
                             filter->GetEnabled(), out.Number(filter->Blend), out.Number(filter->Cryptage),
                             out.Number(filter->Parasite), out.Number(filter->Parasite2),
                             out.Number(filter->TimeX)));
        if (filter->GetMaterial())
            out.MaterialLines(path + ".material", filter->GetMaterial());
    }
    return digest;
}

uint64_t StateDigest::Hash() const
{
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](char byte)
    {
        hash ^= static_cast<uint8_t>(byte);
        hash *= 1099511628211ull;
    };
    for (const std::string& line : lines)
    {
        for (const char byte : line)
            mix(byte);
        mix('\n');
    }
    return hash;
}

StateDigest StateDigest::Without(const std::vector<std::string>& paths) const
{
    StateDigest kept;
    kept.nonFinite = nonFinite;
    for (const std::string& line : lines)
    {
        const bool leftOut = std::any_of(
            paths.begin(), paths.end(),
            [&line](const std::string& path)
            { return line.starts_with(path) && line.size() > path.size() && line[path.size()] == ' '; });
        if (!leftOut)
            kept.lines.push_back(line);
    }
    for (const std::string& path : actingInRealTime)
    {
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
            kept.actingInRealTime.push_back(path);
    }
    return kept;
}

std::string StateDigest::Dump() const
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string StateDigest::Difference(const StateDigest& other, size_t limit) const
{
    std::string text;
    size_t shown = 0;
    const size_t count = std::max(lines.size(), other.lines.size());
    for (size_t i = 0; i < count && shown < limit; ++i)
    {
        const std::string* mine = i < lines.size() ? &lines[i] : nullptr;
        const std::string* theirs = i < other.lines.size() ? &other.lines[i] : nullptr;
        if (mine && theirs && *mine == *theirs)
            continue;
        if (mine)
            text += "- " + *mine + "\n";
        if (theirs)
            text += "+ " + *theirs + "\n";
        ++shown;
    }
    return text;
}

}  // namespace holms::app
