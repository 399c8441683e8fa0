#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeOrder.h"

namespace engine {

/// The central controller: owns the view and the stack of scenes, and steps and draws them.
///
/// Push, pop and replace edit the stack at once; the scene that is then on top comes on stage late in the
/// step. Until then `getRunningScene` is still the old one, which takes no more input. A covered scene is
/// frozen; one that has left the stack is cleaned up.
class Director {
public:
    GLView* getGLView() const { return view_; }
    void setGLView(GLView* view) { view_ = view; }
    /// The design resolution.
    Size getWinSize() const { return view_ ? view_->getDesignResolutionSize() : GLView::kDefaultFrame; }

    /// Pixels of a picture to the point.
    void setContentScaleFactor(float factor);

    /// The shortest time between drawn frames. It does not change the length of a step.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }

    /// While the animation is stopped, `step` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    /// The last scene stays.
    void popScene();
    Scene* getRunningScene() const { return running_; }
    int getSceneCount() const { return static_cast<int>(stack_.size()); }
    bool isSceneChangePending() const { return changePending_; }

    /// Drawn and touched above every scene. It is never on stage itself: enter its children by hand.
    void setNotificationNode(Node* node) { notificationNode_ = node; }
    Node* getNotificationNode() const { return notificationNode_; }

    /// Draws the nodes, as they are now, into a PNG of the window's size in the writable path. Once the step
    /// is over and the file is written, `saved` gets its full path; a failure is only logged.
    void saveSnapshot(std::span<Node* const> nodes, const std::string& fileName,
                      std::function<void(const std::string& path)> saved);

    // For the host

    InputRouter& input() { return input_; }

    /// One sixtieth of a second: actions, updates, timers, the scene switch, release of dead objects, commit
    /// of the save. The host delivers input just before.
    void step();
    /// Fills the list with the current frame.
    void draw(DrawList& list) const;

    /// What turns a snapshot into a file; false when it cannot.
    using SnapshotWriter = std::function<bool(const DrawList& list, const std::string& path)>;
    void setSnapshotWriter(SnapshotWriter writer) { snapshotWriter_ = std::move(writer); }

    /// The host's own layer, above everything of the game's.
    void setHostNode(Node* node) { hostNode_ = node; }
    /// The nodes of the running scene and of the layers above it, back to front.
    std::vector<PlacedNode> placedNodes(NodeOrder order) const;

    /// Takes every scene off the stage and lets go of it.
    void end();

private:
    /// The trees that make a frame, back to front; any may be null.
    std::array<Node*, 3> roots() const { return {running_, notificationNode_, hostNode_}; }
    void retireTopScene();
    void switchScene();

    Ref<GLView> view_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> retired_;
    Ref<Scene> running_;
    Ref<Node> notificationNode_;
    Ref<Node> hostNode_;
    InputRouter input_{*this};
    SnapshotWriter snapshotWriter_;
    std::vector<std::function<void()>> snapshots_;
    float animationInterval_ = kStepSeconds;
    bool animating_ = true;
    bool changePending_ = false;
};

Director& director();

/// The size of the window in design points.
inline Size windowSize() {
    return director().getWinSize();
}

}  // namespace engine
