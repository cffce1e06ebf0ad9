#pragma once

namespace engine
{
class VertexHelper;

/// What a UI element asks its layout for. The calculation calls run before the sizes are read.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float GetMinWidth() = 0;
    virtual float GetPreferredWidth() = 0;
    virtual float GetFlexibleWidth() = 0;
    virtual float GetMinHeight() = 0;
    virtual float GetPreferredHeight() = 0;
    virtual float GetFlexibleHeight() = 0;
    virtual int GetLayoutPriority() = 0;
};

/// A component that places or sizes rectangles when its object's layout is rebuilt.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A component beside a graphic that rewrites the graphic's mesh after the graphic has built it.
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine
