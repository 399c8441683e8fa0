#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Tracks.h"

namespace engine {

struct SkeletonFiles;

/// An animated skeleton whose origin is the node's position. It plays by itself while it is on stage.
/// `Tracks` says how animations follow each other and what a listener may do.
///
/// An animation, bone, slot or attachment that the skeleton lacks is reported as missing, and the call that
/// named it changes nothing.
class SkeletonNode : public Node {
public:
    using TrackListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const SkeletonEvent& event)>;

    /// Never null: files that cannot be read are logged and leave the node empty. `scale` multiplies the
    /// skeleton's lengths and leaves the node's own scale alone.
    static SkeletonNode* create(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1) {
        return make<SkeletonNode>(skeletonFile, atlasFile, scale);
    }
    SkeletonNode(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    // Playing, on tracks 0 to 2

    void setAnimation(int track, std::string_view name, bool loop);
    void addAnimation(int track, std::string_view name, bool loop, float delay,
                      std::function<void()> onStart = {});
    void clearTrack(int track);
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// Empty on an idle track. The text lasts as long as the process.
    std::string_view currentAnimation(int track) const;

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// May also be called by hand, to move the animations on by more than their own playing does.
    void update(float seconds) override;

    void setStartListener(TrackListener listener) { startListener_ = std::move(listener); }
    void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    // The pose

    /// Undoes what earlier animations left behind; those that are playing go on.
    void setToSetupPose();
    /// Holds until an animation keys the slot's attachment or the setup pose is restored.
    void setAttachment(std::string_view slot, std::string_view attachment);

    /// The bone lives as long as the node and moves with each update.
    const Bone* findBone(std::string_view name) const;
    /// What the slot shows now, if anything.
    const Attachment* findAttachment(std::string_view slot) const;
    /// The box around what the slot shows now; empty when that is nothing. Its origin is converted into
    /// `space`, while its width and height stay in this node's units, whatever the node's scale.
    Rect slotBox(std::string_view slot, const Node& space) const;

    // Drawing

    bool showsBones() const { return showsBones_; }
    void setShowsBones(bool show) { showsBones_ = show; }
    /// Outlines every attachment.
    void setShowsSlots(bool show) { showsSlots_ = show; }

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
    void describe(NodeFacts& facts) const override;

protected:
    /// Passes the notice on to its listener.
    virtual void onTrackNotice(const TrackNotice& notice);

    void onEnter() override { scheduleUpdate(); }

private:
    explicit SkeletonNode(const SkeletonFiles& files);

    const Animation* findAnimation(std::string_view name) const;
    const Pose& currentPose() const;
    std::span<const Vec2> verticesOf(const Attachment& attachment) const;
    void drawSlotOutlines(DrawList& list, const Transform& toWorld) const;
    void drawBones(DrawList& list, const Transform& toWorld) const;

    const SkeletonData& data_;
    std::vector<Ref<Texture>> pages_;
    // A change between two updates is caught up with when the pose is next looked at, so that no frame shows
    // the bare setup pose.
    mutable Pose pose_{data_};
    mutable bool poseIsStale_ = false;
    mutable std::vector<Vec2> vertexBuffer_;
    Tracks tracks_{pose_, [this](const TrackNotice& notice) {
                       poseIsStale_ = true;
                       onTrackNotice(notice);
                   }};
    float timeScale_ = 1;
    bool showsBones_ = false;
    bool showsSlots_ = false;

    TrackListener startListener_;
    TrackListener endListener_;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

/// Logs the track, the event's name and its three values.
void logSkeletonEvent(int track, const SkeletonEvent& event);

}  // namespace engine
