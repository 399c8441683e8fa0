#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "engine/base/Ref.h"
#include "engine/base/Timers.h"
#include "engine/input/InputListener.h"

namespace engine {

class Action;
class DrawList;
struct NodeFacts;

/// A thing in a scene: a place, a size, and children that it holds.
///
/// A node's own space has its origin at the bottom left corner of its content; y points up. It is scaled
/// and rotated (clockwise, in degrees) about its anchor point, which lies at its position in the parent's
/// space. Visibility passes to children; opacity and tint do not.
///
/// Actions, the per-frame update, timers and input reach a node only while it is on stage, and wait for it
/// otherwise. Notifications reach it for all of its life.
class Node : public Object, public InputListener {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    /// The second half of construction, where virtual calls work; see `makeAndInit`.
    virtual bool init() { return true; }

    // Place and shape

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// A negative scale mirrors.
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// As a fraction of the content size.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    /// When set, the position is that of the unscaled bottom left corner; scaling still turns on the anchor.
    void setIgnoreAnchorForPosition(bool ignore) { ignoresAnchor_ = ignore; }

    Size getContentSize() const { return size_; }
    float getWidth() const { return size_.width; }
    float getHeight() const { return size_.height; }
    void setContentSize(Size size) { size_ = size; }

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const {
        return getTransformToWorld().inverse().apply(worldPoint);
    }
    /// The upright box around the content, in the parent's space and in the window.
    Rect getBoundingBox() const { return getTransformToParent().bounds(Rect::at({}, size_)); }
    Rect getWorldBoundingBox() const { return getTransformToWorld().bounds(Rect::at({}, size_)); }
    bool containsWorldPoint(Vec2 point) const {
        return Rect::at({}, size_).contains(convertToNodeSpace(point));
    }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    std::uint8_t getOpacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    // The tree

    /// Returns the child, which must have no parent yet; null is ignored. Without `z` the child keeps its
    /// own.
    template <std::derived_from<Node> T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        if (child) adopt(*child, z, tag);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        return addChild(child.get(), z, tag);
    }

    /// Removing also cleans up: it ends the actions, update and timers of the node and all below it.
    virtual void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    /// Removes without cleaning up, to move a node elsewhere.
    void detachFromParent();

    Node* getParent() const { return parent_; }
    /// A copy, in drawing order, so the tree may change during a loop over it.
    std::vector<Node*> getChildren() const { return {children_.begin(), children_.end()}; }
    /// The list itself, for loops that add and remove nothing.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* getChildByTag(int tag) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Siblings draw by z, then in the order they were added; those below 0 draw before their parent.
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    /// Outranks the tree order, for this node alone.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // The stage

    bool isOnStage() const { return onStage_; }
    /// Puts this node and all below it on stage, or takes them off; a repeated call does nothing. The
    /// director and `addChild` do this, so only children of the notification node need it by hand.
    void enterStage();
    void exitStage();
    void cleanup();

    // Time

    /// Starts the action, which serves this node only. It first advances in the next action phase.
    Action* runAction(const Ref<Action>& action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    bool hasRunningActions() const;

    /// Calls `update` once a step, after the actions; nodes take turns in the order they asked.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    Timers& timers() { return timers_; }
    Observers& observers() { return observers_; }

    void setAccelerometerEnabled(bool enabled);

    // For kinds of node

    /// Adds this node's own picture. `color` is its tint and opacity.
    virtual void draw(DrawList&, const Transform& /*toWorld*/, Rgba /*color*/) const {}
    virtual void describe(NodeFacts&) const {}
    virtual bool passesColorTo(const Node& /*child*/) const { return false; }
    /// A window onto its children: they are drawn and touched only within its box, and it is offered a touch
    /// before them.
    virtual bool isViewport() const { return false; }

    /// For the director: phases of a step.
    static void runUpdates();
    static void deliverAcceleration(const Acceleration& reading);

protected:
    /// Called after the node and its children have come on stage, and after they have left it.
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    void adopt(Node& child, std::optional<int> z, std::optional<int> tag);
    void insertByZ(Node& child);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool onStage_ = false;
    bool updating_ = false;
    bool tilting_ = false;
    bool hasRunActions_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Timers timers_;
    Observers observers_;
};

}  // namespace engine
