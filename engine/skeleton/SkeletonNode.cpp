/*
 * Lets callers steer a skeleton by name: names are looked up in the shared data, and the results
 * drive the tracks or the pose. Updates, track notices and a return to the setup pose mark the
 * pose stale. `currentPose` then applies the tracks and rebuilds the bone transforms, so code that
 * needs an up-to-date pose has to go through it.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeFacts.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {
namespace {

// Works like `indexOfName` but also reports a missing name, so a caller need only stop at an empty
// result.
template <class Named>
std::optional<std::size_t> require(const std::vector<Named>& items, std::string_view name) {
    const auto index = indexOfName(items, name);
    if (!index) reportMissing(name);
    return index;
}

// Track numbers may come from data files.
bool isTrack(int track) {
    const bool exists = track >= 0 && track < Tracks::kCount;
    if (!exists) logLine("A skeleton has no track %d", track);
    return exists;
}

}  // namespace

SkeletonNode::SkeletonNode(std::string_view skeletonFile, std::string_view atlasFile, float scale)
    : SkeletonNode(SkeletonFiles::load(skeletonFile, atlasFile, scale)) {}

SkeletonNode::SkeletonNode(const SkeletonFiles& files) : data_(files.data) {
    // Keeps the order of the files' pages, because an attachment's `page` is used as an index into
    // `pages_`.
    for (const std::string& page : files.pages) pages_.emplace_back(textureCache().load(page));
}

const Animation* SkeletonNode::findAnimation(std::string_view name) const {
    const auto index = require(data_.animations, name);
    return index ? &data_.animations[*index] : nullptr;
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = findAnimation(name);
    // The name is checked first, so with an unknown animation a bad track number is not logged.
    if (animation && isTrack(track)) tracks_.set(track, *animation, loop);
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay,
                                std::function<void()> onStart) {
    const Animation* animation = findAnimation(name);
    if (animation && isTrack(track)) tracks_.add(track, *animation, loop, delay, std::move(onStart));
}

void SkeletonNode::clearTrack(int track) {
    if (isTrack(track)) tracks_.clear(track);
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    // Both lookups come before the test, so that two missing names are both reported.
    const Animation* before = findAnimation(from);
    const Animation* after = findAnimation(to);
    if (before && after) tracks_.setMix(*before, *after, seconds);
}

std::string_view SkeletonNode::currentAnimation(int track) const {
    // An idle track and a track number out of range both end as an empty name; only the latter is
    // logged.
    const Animation* animation = isTrack(track) ? tracks_.current(track) : nullptr;
    return animation ? animation->name : std::string_view();
}

void SkeletonNode::update(float seconds) {
    tracks_.advance(seconds * timeScale_);
    // Set after the advance, since a listener that looked at the pose meanwhile would have cleared
    // the flag. The pose is then brought up to date at once, so that bones handed out by
    // `findBone` move even if nobody draws.
    poseIsStale_ = true;
    currentPose();
}

const Pose& SkeletonNode::currentPose() const {
    // The flag is cleared before the tracks are applied, so a notice arriving during `apply` marks
    // the pose stale again instead of being wiped out.
    if (std::exchange(poseIsStale_, false)) {
        tracks_.apply();
        pose_.updateWorld();
    }
    return pose_;
}

void SkeletonNode::onTrackNotice(const TrackNotice& notice) {
    // By value, because a listener may replace itself.
    const auto tell = [&](auto listener, const auto&... details) {
        if (listener) listener(notice.track, details...);
    };
    switch (notice.kind) {
        case TrackNotice::Kind::Start: return tell(startListener_);
        case TrackNotice::Kind::End: return tell(endListener_);
        case TrackNotice::Kind::Complete: return tell(completeListener_, notice.loopCount);
        case TrackNotice::Kind::Event: return tell(eventListener_, *notice.event);
    }
}

void SkeletonNode::setToSetupPose() {
    pose_.resetToSetup();
    // The reset leaves the `world` transforms old and drops what the playing animations had set;
    // the next look at the pose restores both.
    poseIsStale_ = true;
}

void SkeletonNode::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = require(data_.slots, slot);
    if (!index) return;
    const auto& choices = data_.slots[*index].attachments;
    const auto choice = choices.find(attachment);
    if (choice == choices.end()) return reportMissing(attachment);
    // Written straight into the slot without marking the pose stale, as no bone has moved.
    pose_.slots()[*index].attachment = &choice->second;
}

const Bone* SkeletonNode::findBone(std::string_view name) const {
    const auto index = require(data_.bones, name);
    return index ? &pose_.bones()[*index] : nullptr;
}

const Attachment* SkeletonNode::findAttachment(std::string_view slot) const {
    const auto index = require(data_.slots, slot);
    return index ? currentPose().slots()[*index].attachment : nullptr;
}

Rect SkeletonNode::slotBox(std::string_view slot, const Node& space) const {
    const Attachment* attachment = findAttachment(slot);
    if (!attachment) return {};
    // `pose_` can be read directly because `findAttachment` has just gone through `currentPose`.
    const Rect box = pose_.bounds(*attachment);
    return Rect::at(space.convertToNodeSpace(convertToWorldSpace(box.origin())), box.size());
}

void SkeletonNode::describe(NodeFacts& facts) const {
    NodeFacts::Skeleton& skeleton = facts.skeleton.emplace();
    for (int track = 0; track < Tracks::kCount; ++track) {
        const Animation* animation = tracks_.current(track);
        // Idle tracks get an empty entry, so that a position in the list is still the track
        // number.
        skeleton.animations.push_back(animation ? std::optional(animation->name) : std::nullopt);
    }
    const Pose& pose = currentPose();
    const Transform toWorld = getTransformToWorld();
    for (std::size_t slot = 0; slot < data_.slots.size(); ++slot) {
        if (const Attachment* attachment = pose.slots()[slot].attachment) {
            // Slots that show nothing are left out, so entries are told apart by name, not by slot
            // index.
            skeleton.slots.emplace_back(data_.slots[slot].name, toWorld.bounds(pose.bounds(*attachment)));
        }
    }
}

void logSkeletonEvent(int track, const SkeletonEvent& event) {
    logLine("%d event: %s, %d, %f, %s", track, event.name.c_str(), event.intValue, event.floatValue,
            event.stringValue.c_str());
}

}  // namespace engine
