#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Journal.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeFacts.h"

namespace engine {
class Application;
class Window;
}  // namespace engine

struct PlaytestOptions {
    /// Empty for a temporary folder.
    std::filesystem::path saveDir;
    std::uint32_t seed = 1;
    engine::Size frame = engine::GLView::kDefaultFrame;
    std::int64_t time = 1800000000;
};

/// Plays the real game with its real content, without a window, a sound device or a JVM, and always the same
/// way. The game's singletons cannot be reset, so a process has one playtest, launched once.
///
/// Points are design points from the bottom left corner. A request that cannot be followed throws
/// `std::runtime_error`.
class Playtest {
public:
    using Event = engine::journal::Event;
    using EventKind = engine::journal::Kind;

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    const std::filesystem::path& saveDir() const { return options_.saveDir; }
    /// Before the launch.
    void setFrame(engine::Size frame) { options_.frame = frame; }
    /// Before the launch: the save of a player who has finished the tutorial and reached `level`, with
    /// half-full meters.
    void seedPlayer(int level, int coins = 500);

    /// Start-up and one frame. A try-out scene's name makes that scene replace the title.
    void launch(std::string_view tryOutScene = {});

    // Time

    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// Steps until `done`, for at most that many frames; says whether it came true.
    bool stepUntil(const std::function<bool()>& done, int mostFrames = 600);
    std::int64_t stepsTaken() const { return stepsTaken_; }
    /// Moves only the wall clock, either way.
    void shiftClock(double seconds);

    // The player. Each movement of the finger, and the back key, is followed by one frame.

    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void cancel();
    void tap(engine::Vec2 point);
    /// Taps the middle of the frontmost shown node with that picture.
    void tap(std::string_view picture);
    /// Down, `moves` even moves, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// The same for a finger that is down already.
    void dragOn(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    void back();
    void tilt(double x);

    // The platform

    void background();
    void foreground();
    /// A native method of the Java part's `PubShareService`.
    void native(std::string_view name, const std::string& argument = {});

    // What is on screen: shown nodes of the running scene and the overlay, back to front

    std::vector<engine::Node*> shownNodes() const;
    /// A button counts, its picture child does not.
    std::vector<engine::Node*> findAll(std::string_view picture) const;
    /// Those whose picture's name begins like that.
    std::vector<engine::Node*> findByPrefix(std::string_view prefix) const;
    /// The frontmost, or null.
    engine::Node* find(std::string_view picture) const;
    template <class T>
    T* find() const {
        T* frontmost = nullptr;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) frontmost = match;
        }
        return frontmost;
    }
    bool shows(std::string_view picture) const { return find(picture) != nullptr; }
    /// The texts of all labels.
    std::vector<std::string> texts() const;

    static engine::Vec2 centerOf(const engine::Node* node) { return node->getWorldBoundingBox().center(); }
    /// The numbers that `root` and the labels below it show, in drawing order.
    static std::vector<int> numbersIn(const engine::Node* root);
    static engine::NodeFacts factsOf(const engine::Node* node);
    /// Empty for a node that shows none.
    static std::string pictureOf(const engine::Node* node) { return factsOf(node).picture.value_or(""); }
    /// The class name without its namespace.
    static std::string typeOf(const engine::Node* node);

    /// Draws the current frame with the real renderer into a PNG of the frame's size.
    void shot(const std::filesystem::path& file);
    /// The offscreen surface, opened on first use.
    engine::Window& window();

    // What the game asked of the outside world

    /// Everything since the last `takeEvents`.
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }
    /// The names of that kind since the last `takeEvents`.
    std::vector<std::string> eventNames(EventKind kind) const;
    /// All that was ever reported missing.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    engine::Application& application() const;
    engine::InputRouter& input() const;

    PlaytestOptions options_;
    bool ownsSaveDir_;
    std::int64_t clockInSteps_;
    std::int64_t stepsTaken_ = 0;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::Window> window_;
    std::vector<Event> events_;
    std::vector<std::string> missing_;
};
