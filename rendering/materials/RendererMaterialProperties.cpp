/*
 * Writes fixed and blended shader values into the component's own property block and hands that
 * block to one renderer. `Awake` must come first, because it settles the renderer and makes the
 * block that every write needs. Later changes arrive through the setters, which write at once, or
 * through `_lerpValue` written directly, which the central late update notices by comparing it
 * with the value last recorded. Full writes go through the virtual `GetAllProperties`, so a
 * derived class can lay its own values underneath.
 */
#include "rendering/materials/RendererMaterialProperties.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "foundation/math/MathUtils.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
void RendererMaterialProperties::Awake()
{
    engine::Renderer* own = GetComponent<engine::Renderer>();
    engine::Renderer* set = _renderer.Get();
    if (set && set->GetGameObject() != GetGameObject())
    {
        engine::LogError(
            engine::Format("{0}: the renderer reference of RendererMaterialProperties points at a "
                           "different scene object; using the renderer on its own object",
                           GetName()),
            this);
        set = nullptr;
    }
    // A reference to a renderer on the same object is kept as it is; an unset or rejected one
    // falls back to `own`.
    if (!set)
        _renderer = own;
    propertyBlock.emplace();
}

void RendererMaterialProperties::OnEnable()
{
    if (_renderer && propertyBlock)
        UpdateProperties();
}

void RendererMaterialProperties::Start()
{
    // `WithCachedID` returns a new property, so the result has to be stored back for later writes
    // to profit from the cached id.
    for (MaterialBlockProperty& property : properties)
        property = property.WithCachedID();
    if (!lerpProperties.empty())
    {
        for (LerpMaterialBlockProperty& property : lerpProperties)
            property = property.WithCachedID();
        CentralUpdateManager::AddToLateUpdate(this);
        inLateUpdateList = true;
    }
    UpdateProperties();
}

void RendererMaterialProperties::OnDestroy()
{
    // Leave by what was joined, not by the list as it stands now: lerp properties added or removed
    // since the start must not leave a registration behind or remove a missing one.
    if (inLateUpdateList)
    {
        CentralUpdateManager::RemoveFromLateUpdate(this);
        inLateUpdateList = false;
    }
}

void RendererMaterialProperties::DoCentralUpdate()
{
    // The compare is exact, so even a tiny animation step is written. `SetLerpValue` leaves the
    // recorded value alone: after a change from 1 to 0.4 the next check still sees 1, writes the
    // lerp properties once more and then settles.
    if (_lerpValue == previousLerpValueForRuntimeChangeCheck)
        return;
    previousLerpValueForRuntimeChangeCheck = _lerpValue;
    if (!propertyBlock)
        return;
    WriteLerpProperties();
    HandBlockToRenderer();
}

void RendererMaterialProperties::GetAllProperties(engine::MaterialPropertyBlock* block)
{
    if (!block)
        return;
    // Lerp properties go in second, so where a fixed and a lerp property share a key, the blended
    // value is the one left in the block.
    MaterialBlockPropertyUtils::ApplyProperties(*block, std::span<const MaterialBlockProperty>(properties));
    MaterialBlockPropertyUtils::ApplyProperties(
        *block, std::span<const LerpMaterialBlockProperty>(lerpProperties), _lerpValue);
}

void RendererMaterialProperties::SetLerpValue(float value)
{
    if (MathUtils::Almost(value, _lerpValue))
        return;
    _lerpValue = value;
    if (!propertyBlock)
        return;
    WriteLerpProperties();
    HandBlockToRenderer();
}

bool RendererMaterialProperties::HasProperty(std::string_view key) const
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (property.key() == key)
            return true;
    }
    // A key found only here gives true, while `operator[]` searches the fixed properties alone and
    // returns an empty property for it.
    for (const LerpMaterialBlockProperty& property : lerpProperties)
    {
        if (property.Key() == key)
            return true;
    }
    return false;
}

MaterialBlockProperty RendererMaterialProperties::operator[](std::string_view key) const
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (property.key() == key)
            return property;
    }
    return MaterialBlockProperty();
}

void RendererMaterialProperties::SetIndexed(std::string_view key, const MaterialBlockProperty& property)
{
    // There is no early exit, so duplicates of the key are all replaced, whereas `Set` stops at
    // the first match.
    for (MaterialBlockProperty& stored : properties)
    {
        if (stored.key() == key)
            stored = property;
    }
    UpdateProperties();
}

void RendererMaterialProperties::Set(const MaterialBlockProperty& property)
{
    bool replaced = false;
    for (MaterialBlockProperty& stored : properties)
    {
        if (stored.key() == property.key())
        {
            stored = property;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        properties.push_back(property);
    // Before `Awake` there is no block. The list has already been changed by then, so the write
    // made in `Start` picks the property up.
    if (!propertyBlock)
        return;
    GetAllProperties(&*propertyBlock);
    HandBlockToRenderer();
}

void RendererMaterialProperties::SetTexture(const std::string& key, engine::Texture* texture)
{
    SetIndexed(key, MaterialBlockProperty(key, texture));
}

void RendererMaterialProperties::UpdateProperties()
{
    if (!_renderer || !propertyBlock)
        return;
    GetAllProperties(&*propertyBlock);
    HandBlockToRenderer();
    // Records the blend as written, so the next late check does not repeat the work. The early
    // return above leaves the record untouched.
    previousLerpValueForRuntimeChangeCheck = _lerpValue;
}

void RendererMaterialProperties::OnDisableAllRendererMaterialProperties(bool disable)
{
    // A request that matches the current state falls through both branches, so repeating a call
    // changes nothing.
    if (GetEnabled() && disable)
    {
        // Nothing is lost by clearing: the lists still hold the values, and `UpdateProperties`
        // fills the block from them on the way back.
        if (propertyBlock)
            propertyBlock->Clear();
        SetEnabled(false);
        if (engine::Renderer* renderer = _renderer.Get())
            renderer->SetPropertyBlock(engine::MaterialPropertyBlock());
    }
    else if (!GetEnabled() && !disable)
    {
        UpdateProperties();
        SetEnabled(true);
    }
}

bool RendererMaterialProperties::IsValid() const
{
    if (!_renderer || !propertyBlock)
        return false;
    // Lerp properties are not examined, so a true result says nothing about them.
    for (const MaterialBlockProperty& property : properties)
    {
        if (!property.IsValid())
            return false;
        if (property.type == MaterialBlockProperty::Type::Texture && !property.texture())
            return false;
    }
    return true;
}

void RendererMaterialProperties::WriteLerpProperties()
{
    // Dereferences the block without a check, so callers test `propertyBlock` first.
    MaterialBlockPropertyUtils::ApplyProperties(
        *propertyBlock, std::span<const LerpMaterialBlockProperty>(lerpProperties), _lerpValue);
}

void RendererMaterialProperties::HandBlockToRenderer()
{
    // The renderer may be gone by now, in which case the block stays filled and nothing is handed
    // over. The block itself must exist.
    if (engine::Renderer* renderer = _renderer.Get())
        renderer->SetPropertyBlock(*propertyBlock);
}

}  // namespace holms
