/*
 * Plays a screen frame by frame and times each frame twice, once through the game's own step,
 * batching and renderer, and once by handing the same batches straight to GL. Player keeps the
 * screen busy through the Rig, DirectFrame redraws the Rig's draw list, and measureFrames takes
 * one sample of each figure per frame and reduces them at the end. Within a frame the direct
 * drawing must come after the Rig's, because it draws with the GL state that the renderer has left
 * bound.
 */
#include "tools/bench/Frames.h"

#include <GLES3/gl3.h>

#include "core/DisplayAge.h"
#include "engine/render/Texture.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "tools/bench/AllocationCount.h"
#include "tools/bench/Rig.h"
#include "tools/bench/Sampling.h"

using namespace engine;

namespace {

// Twenty seconds at 60 frames a second.
constexpr int kFrames = 1200;

/// The least that GL must be told to draw a list, written apart from the renderer so as to show what that
/// adds. It borrows the shader, the buffers and the textures that the renderer has just used.
class DirectFrame {
public:
    explicit DirectFrame(const DrawList& list) : list_(list) {
        constexpr std::uint32_t kWhitePixel = 0xffffffff;
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhitePixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    void draw() const {
        // glClear obeys the scissor, so a clip left over from an earlier batch would keep the rest
        // of the frame from being cleared.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(list_.vertices())));
        fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list_.indices())));
        std::optional<Rect> clip;
        for (const DrawList::Batch& batch : list_.batches()) {
            // exchange hands back the previous batch's clip, so the scissor is touched only where
            // the clip changes. The first comparison is with no clip, which matches the test
            // disabled above.
            if (std::exchange(clip, batch.clip) != batch.clip) clipTo(clip);
            glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->upload->id : white_);
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        }
        // Waits for GL to finish; otherwise the time would cover little more than queueing the
        // calls.
        glFinish();
    }

private:
    static void fill(GLenum buffer, std::span<const std::byte> bytes) {
        glBufferData(buffer, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    }

    // In the playtest's frame a point is a pixel.
    static void clipTo(const std::optional<Rect>& clip) {
        if (!clip) return glDisable(GL_SCISSOR_TEST);
        glEnable(GL_SCISSOR_TEST);
        glScissor(std::lround(clip->x), std::lround(clip->y), std::lround(clip->width),
                  std::lround(clip->height));
    }

    // Refers to the Rig's own list, so each draw sees what was batched last.
    const DrawList& list_;
    GLuint white_ = 0;
};

/// Keeps a screen in play, a frame at a time.
class Player {
public:
    Player(Rig& rig, const Screen& screen) : rig_(rig), screen_(screen) { begin(); }

    /// What a person would do between frames: look, decide, start again.
    void think() {
        if (director().getRunningScene() != scene_ || (game_ && game_->isOver())) begin();
        // A stroke fills travelFrames + restFrames + 1 frames. With 2 and 10, the finger goes down
        // at 0, moves at 1, comes up at 2 and rests from 3 to 12; at 13 the next stroke begins.
        if (strokeFrame_ > stroke_.travelFrames + stroke_.restFrames) takeUpStroke();
        // Swings between -0.6 and 0.6, once in about 251 frames.
        rig_.tilt(0.6 * std::sin(++frame_ / 40.0));
    }

    /// The finger's next movement, and one step.
    void act() {
        const int now = strokeFrame_++;
        if (now == 0) return rig_.down(stroke_.from);
        if (now == stroke_.travelFrames) return rig_.up(stroke_.to);
        if (now > stroke_.travelFrames) return rig_.step();
        // The last move already reaches the end point: with 20 travel frames the fraction runs
        // from 1/19 at frame 1 to 19/19 at frame 19, and the finger comes up at 20.
        rig_.move(stroke_.from + (stroke_.to - stroke_.from) * (now / (stroke_.travelFrames - 1.0f)));
    }

private:
    void begin() {
        rig_.show(screen_);
        scene_ = director().getRunningScene();
        game_ = rig_.find<MiniGamePlayLayer>();
        // Some scenes hold no such layer, and then there is nothing to start.
        if (game_ && !game_->isRunning()) {
            rig_.tap(windowSize().center());
            if (!rig_.stepUntil([this] { return game_->isRunning(); })) {
                throw std::runtime_error("the game did not start");
            }
        }
        takeUpStroke();
    }

    void takeUpStroke() {
        // Chosen only once the scene is showing, since a stroke may depend on where the nodes in
        // it are.
        stroke_ = screen_.nextStroke(rig_);
        strokeFrame_ = 0;
    }

    Rig& rig_;
    const Screen& screen_;
    Ref<Scene> scene_;
    Ref<MiniGamePlayLayer> game_;
    Stroke stroke_;
    int strokeFrame_ = 0;
    int frame_ = 0;
};

}  // namespace

FrameFigures measureFrames(const Screen& screen) {
    Rig rig(kLastLevel);
    Player player(rig, screen);
    const DrawList& list = rig.batch();
    const DirectFrame directFrame(list);

    std::vector<double> whole, direct, ratio, ownWork, drawCalls, allocations;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Kept outside the timing and the count, so that starting a game again does not weigh on
        // the frame.
        player.think();
        // Without a count both readings are 0, and so is the difference.
        const std::size_t allocationsBefore = allocationCount().value_or(0);
        const double own = millisecondsOf([&] {
            player.act();
            rig.batch();
        });
        const std::size_t allocated = allocationCount().value_or(0) - allocationsBefore;
        const double drawing = millisecondsOf([&] { rig.render(); });

        direct.push_back(millisecondsOf([&] { directFrame.draw(); }));
        whole.push_back(own + drawing);
        // Divided frame by frame, so a slow spell that hits both drawings of a frame largely
        // cancels out.
        ratio.push_back(whole.back() / direct.back());
        ownWork.push_back(own);
        drawCalls.push_back(list.batches().size());
        allocations.push_back(allocated);
    }
    return {median(whole),           median(direct),    median(ratio),
            percentile(ownWork, 99), median(drawCalls), median(allocations)};
}
