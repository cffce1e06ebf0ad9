#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine
{
class RectTransform;
class Texture;

/// A drawn UI element (a panel, an image) with its tint. Nothing is drawn headless; the colour is what
/// the game set, and the mesh is built as a renderer would get it (`GetMesh`), at the UI's rebuild pass
/// (`CanvasUpdateRegistry`) after the graphic asked for it.
class Graphic : public Behaviour
{
public:
    /// Every graphic is in `Registry()` while it exists.
    Graphic();
    ~Graphic() override;
    /// Every graphic that exists, and those of loaded scenes in walk order: the UI's rebuild pass and hit
    /// tests read them there instead of walking the scenes.
    static WalkOrderedList& Registry();

    /// A graphic coming on builds its mesh and asks for its layout again.
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    /// Fills `mesh` with what the graphic draws, in its rectangle's space (the UI units of its
    /// `RectTransform`). The plain graphic draws one quad over its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// Its rectangle changed size since the last build.
    virtual void OnRectTransformDimensionsChange() {}
    /// True when something the mesh depends on changed without a dirty call (a text written directly).
    virtual bool NeedsRebuild() const { return false; }
    /// The texture it is drawn with; none for the UI's default white texture.
    virtual Texture* GetMainTexture() const { return nullptr; }

    /// The mesh is built again at the next rebuild pass.
    void SetVerticesDirty();
    /// The object's layout is rebuilt at the next pass.
    void SetLayoutDirty();
    void SetMaterialDirty() { ++materialDirtyCount; }
    void SetAllDirty()
    {
        SetLayoutDirty();
        SetVerticesDirty();
        SetMaterialDirty();
    }
    /// Builds the mesh now: `OnPopulateMesh`, then every enabled mesh modifier on the object in
    /// component order.
    void Rebuild();
    bool IsVerticesDirty() const { return verticesDirty; }

    /// The mesh of the last build.
    const VertexHelper& GetMesh() const { return builtMesh; }
    int GetMeshBuildCount() const { return meshBuildCount; }
    int GetLayoutDirtyCount() const { return layoutDirtyCount; }
    int GetMaterialDirtyCount() const { return materialDirtyCount; }
    RectTransform* GetRectTransform() const;
    /// Its rectangle in its own space; empty without a `RectTransform`.
    Rect GetRect() const;
    /// The rectangle's size at the last build.
    Vector2 GetBuiltRectSize() const { return builtRectSize; }

    template <class V>
    void Fields(V& v)
    {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    /// Blends the tint towards `target` over `duration` seconds. Nothing is drawn headless, so the end
    /// colour is taken at once and the request is kept for tests (`lastCrossFade`). Without `useAlpha`
    /// the alpha is kept; without `useRGB` the colour channels are.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true)
    {
        lastCrossFade = {target, duration, ignoreTimeScale};
        if (useRGB)
        {
            color.r = target.r;
            color.g = target.g;
            color.b = target.b;
        }
        if (useAlpha)
            color.a = target.a;
    }
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
    {
        CrossFadeColor(Color(color.r, color.g, color.b, alpha), duration, ignoreTimeScale, true, false);
    }

    struct CrossFade
    {
        Color target;
        float duration = 0.0f;
        bool ignoreTimeScale = false;
    };

    Color color = Color::White();
    CrossFade lastCrossFade;
    /// Whether the graphic takes pointer hits. The stand-in does no hit testing; the flag is what the
    /// game asked for.
    bool raycastTarget = true;
    /// The material the element is drawn with; none means the UI's default.
    Ref<Material> material;

private:
    VertexHelper builtMesh;
    WalkOrderedList::Slot registrySlot;
    Vector2 builtRectSize{0.0f, 0.0f};
    bool verticesDirty = false;
    int meshBuildCount = 0;
    int layoutDirtyCount = 0;
    int materialDirtyCount = 0;
};

}  // namespace engine
