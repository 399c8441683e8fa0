/*
 * Runs the steps of the game and the stack of scenes. Stack edits only record a pending change,
 * which the step applies after actions, updates and timers have run, so no scene leaves the stage
 * in the middle of them. Snapshots are recorded at once but written later in the step.
 */
#include "engine/scene/Director.h"

#include "engine/actions/RunningActions.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeOrder.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

void Director::setContentScaleFactor(float factor) {
    textureCache().setPixelsPerPoint(factor);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.emplace_back(scene);
    changePending_ = true;
}

void Director::replaceScene(Scene* scene) {
    // A null scene changes nothing: the top is kept here, and pushScene() ignores it.
    if (scene && !stack_.empty()) retireTopScene();
    pushScene(scene);
}

void Director::popScene() {
    if (stack_.size() > 1) retireTopScene();
}

void Director::retireTopScene() {
    // Keeps the scene alive until the switch, as the caller may be running inside it.
    retired_.push_back(stack_.back());
    stack_.pop_back();
    changePending_ = true;
}

void Director::switchScene() {
    if (!changePending_) return;
    input_.cancelTouch();
    // Cleared before any handler runs, so a scene change made from one is kept for the next step.
    changePending_ = false;

    const Ref<Scene> next = stack_.empty() ? nullptr : stack_.back();
    if (running_ && running_ != next) running_->exitStage();
    for (Scene* scene : std::exchange(retired_, {})) {
        // A scene can be on the stack twice. With A, B, A, popping the top leaves A below, so it
        // must keep its actions and timers.
        if (std::ranges::count(stack_, scene, &Ref<Scene>::get) == 0) scene->cleanup();
    }
    running_ = next;
    // Does nothing for a scene that is already on stage.
    if (next) next->enterStage();
}

void Director::saveSnapshot(std::span<Node* const> nodes, const std::string& fileName,
                            std::function<void(const std::string&)> saved) {
    DrawList list;
    list.reset(getWinSize());
    for (Node* node : nodes) drawTree(*node, list);

    // The list does not hold its textures, and a snapshot asked for by `saved` waits a whole step.
    std::vector<Ref<Texture>> textures;
    for (const DrawList::Batch& batch : list.batches()) textures.emplace_back(batch.texture);

    const std::string path = files::writablePath() / fileName;
    snapshots_.emplace_back([this, list = std::move(list), textures, path, saved = std::move(saved)] {
        if (!snapshotWriter_ || !snapshotWriter_(list, path)) return logLine("Cannot write %s", path.c_str());
        if (saved) saved(path);
    });
}

void Director::step() {
    if (!animating_) return;
    input_.deliverTilt();
    Timers::beginStep();
    runningActions().step();
    Node::runUpdates();
    Timers::runDue();
    switchScene();
    // The list is swapped out first, because a callback may add to it during the loop.
    for (const auto& write : std::exchange(snapshots_, {})) write();
    textureCache().trim();
    releaseDeadObjects();
    // Comes last so that everything the step stored is committed together.
    store().commit();
}

void Director::draw(DrawList& list) const {
    list.reset(getWinSize());
    for (Node* root : roots()) {
        if (root) drawTree(*root, list);
    }
}

std::vector<PlacedNode> Director::placedNodes(NodeOrder order) const {
    std::vector<PlacedNode> nodes;
    for (Node* root : roots()) {
        if (root) appendInOrder(*root, order, nodes);
    }
    return nodes;
}

void Director::end() {
    while (!stack_.empty()) retireTopScene();
    // With the stack empty this takes the running scene off the stage and cleans up the retired
    // ones.
    switchScene();
    // Snapshots not yet written are dropped without a callback.
    snapshots_.clear();
    snapshotWriter_ = nullptr;
    hostNode_ = nullptr;
    releaseDeadObjects();
}

Director& director() {
    return immortal<Director>();
}

}  // namespace engine
