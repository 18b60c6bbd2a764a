#pragma once

namespace engine {

// What a component says about the size its rect would like. Negative values mean "no opinion";
// among the components of one object the highest layoutPriority that has an opinion wins.
// The rebuilder asks for the horizontal input of a whole tree, children first, before the
// horizontal sizes are set, and only then for the vertical input (which may depend on widths).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// Something that sets rect sizes and positions: its own (a self controller) or its children's (a
// group). Self controllers run before the groups of the same object.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public virtual ILayoutController {};
class ILayoutSelfController : public virtual ILayoutController {};

// A child that its parent's layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;

    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
