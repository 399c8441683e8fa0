#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// After every change of the content offset. It may set the offset.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// A window of its own content size onto a taller container, which the finger drags up and down, with
/// inertia and a bounce at the ends. The content offset is the container's position: from view height minus
/// container height (the top is in view) to 0 (the bottom is).
///
/// It is offered a touch before the menus in it, and shares it with them. Subclasses may override the touch
/// handlers and call these.
class ScrollView : public Layer {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    /// Without a container it makes an empty one.
    explicit ScrollView(Size viewSize, Node* container = nullptr);

    Size getViewSize() const { return getContentSize(); }

    Node* getContainer() const { return container_; }
    /// Replaces the container by this one, which keeps its position and gets the anchor (0, 0).
    void setContainer(Node* container);

    /// Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// An animated change takes a moment and is reported step by step.
    void setContentOffset(Vec2 offset, bool animated = false);

    /// True from the beginning of a touch in the view to its end.
    bool isDragging() const { return motion_ == Motion::Dragged; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void update(float seconds) override;
    bool isViewport() const override { return true; }

private:
    enum class Motion { Still, Dragged, Gliding, Homing };

    float nearestInRange(float y) const;
    void moveContainer(Vec2 offset);
    void endDrag();
    void glide();
    void home();

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Motion motion_ = Motion::Still;
    float draggedThisStep_ = 0;
    float speed_ = 0;  ///< points a step
    Vec2 goal_;
};

}  // namespace engine
