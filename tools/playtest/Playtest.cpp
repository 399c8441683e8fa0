/*
 * Runs the game in-process, one frame at a time, on a clock that advances with the frames. The
 * constructor comes first: it opens the save and installs the clock, the random seed and the
 * journal listener that the game then uses. Seeding a player follows, then the launch, which the
 * stepping methods insist on. Touches and keys go to the director's input router and are followed
 * by a step, and the queries read the nodes the director has placed, back to front.
 */
#include "tools/playtest/Playtest.h"

#include <cxxabi.h>

#include <stdexcept>

#include "app/AppDelegate.h"
#include "app/TryOutScenes.h"
#include "bridge/PubShareService.h"
#include "core/KVT_levelInfo.h"
#include "engine/base/Random.h"
#include "engine/desktop/Window.h"
#include "engine/scene/NodeOrder.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;

namespace {

// Numbered rather than random: the path shows in events, which should not differ from run to run.
std::filesystem::path makeTemporaryFolder() {
    // An existing folder makes `create_directory` return false without an error, so the next
    // number is tried. Other failures, such as missing write permission, would repeat for number
    // after number, hence the throw.
    for (int number = 0;; ++number) {
        auto folder =
            std::filesystem::temp_directory_path() / ("princess-care-playtest-" + std::to_string(number));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) return folder;
        if (error && error != std::errc::file_exists) {
            throw std::runtime_error("cannot make " + folder.string());
        }
    }
}

PixelSize inPixels(Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

// A button and the child it passes its color to can report the same picture; `findAll` uses this
// to keep the button alone.
bool isPictureOfButton(const Node& node) {
    const auto* button = dynamic_cast<const ImageMenuItem*>(node.getParent());
    return button && button->passesColorTo(node);
}

}  // namespace

Playtest::Playtest(PlaytestOptions options)
    : options_(std::move(options)),
      ownsSaveDir_(options_.saveDir.empty()),
      clockInSteps_(options_.time * kStepsPerSecond) {
    // The flag was set while the path was still empty. The destructor deletes the folder only on
    // that flag, so a folder given by the caller stays.
    if (ownsSaveDir_) options_.saveDir = makeTemporaryFolder();
    if (store().open(options_.saveDir) == KeyValueStore::OpenResult::InUseElsewhere) {
        throw std::runtime_error("the save is in use by another copy of the game");
    }
    files::setContentRoot(PRINCESS_CONTENT_DIR);
    files::setWritablePath(options_.saveDir);
    seedRandom(options_.seed);
    setWallClock([this] { return clockInSteps_ / kStepsPerSecond; });
    // The name is copied before the event is moved away. `missing_` keeps it even after
    // `takeEvents` empties `events_`.
    journal::listen([this](Event event) {
        if (event.kind == EventKind::Missing) missing_.push_back(event.name);
        events_.push_back(std::move(event));
    });
}

Playtest::~Playtest() {
    // The director ends while clock, journal and store still work. The listener and the clock
    // capture `this`, so both are removed before the object goes, and the store is closed before
    // its folder is deleted.
    director().end();
    journal::listen(nullptr);
    setWallClock(nullptr);
    store().close();
    if (std::error_code ignored; ownsSaveDir_) std::filesystem::remove_all(options_.saveDir, ignored);
}

void Playtest::seedPlayer(int level, int coins) {
    for (const char* key : {"CURRENT_LEVEL", "LEVEL_CURRENT_PLAY", "LEVEL_INDEX_HEAD_IN"}) {
        store().setInt(key, level);
    }
    for (const char* key :
         {"CONSUME_FANLIANG_PRE_SAVE_TIME", "CONSUME_KAIXINDU_PRE_SAVE_TIME", "CONSUME_TILI_PRE_SAVE_TIME"}) {
        // Read from the playtest's clock, not the machine's. The default start of 1800000000 still
        // fits a 32-bit int, whose limit is 2147483647.
        store().setInt(key, static_cast<int>(wallClockSeconds()));
    }
    // Levels count from 1, so level 1 reads entry 0.
    const KVT_levelInfo info = KVT_levelInfo::getLevelInfoArry().at(level - 1);
    store().setFloat("CURRENT_FANLIANG", info.getMaxFanLiang() / 2.0f);
    store().setFloat("CURRENT_KAIXINDU", info.getMaxKaiXinDu() / 2.0f);
    store().setFloat("CURRENT_TILI", info.getMaxTiLi() / 2.0f);
    store().setInt("My_Coins", coins);
    store().setInt("GAME_TIP_FINISH_STEP", 5);
}

void Playtest::launch(std::string_view tryOutScene) {
    if (application_) throw std::runtime_error("the game is running already");
    director().setGLView(GLView::create("Playtest", options_.frame));
    director().setSnapshotWriter(
        [this](const DrawList& list, const std::string& path) { return window().writeSnapshot(list, path); });
    // Stored before the first `step`, which throws while `application_` is null. It stays set if
    // the scene's name turns out to be unknown, so a second launch is refused even then.
    application_ = std::make_unique<AppDelegate>();
    application_->launch();
    step();
    if (tryOutScene.empty()) return;

    Scene* scene = createTryOutScene(std::string(tryOutScene));
    if (!scene) throw std::runtime_error("no scene is called " + std::string(tryOutScene));
    director().replaceScene(scene);
    step();
}

Application& Playtest::application() const {
    if (!application_) throw std::runtime_error("the game has not been launched");
    return *application_;
}

InputRouter& Playtest::input() const {
    application();
    return director().input();
}

void Playtest::step(int frames) {
    application();
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code running in the frame already sees the new time.
        ++clockInSteps_;
        ++stepsTaken_;
        director().step();
    }
}

void Playtest::stepSeconds(double seconds) {
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

bool Playtest::stepUntil(const std::function<bool()>& done, int mostFrames) {
    // Checked before each frame and once after the last: a condition that already holds costs no
    // frame, and one that comes true in frame 600 of 600 still counts.
    for (int i = 0; i < mostFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

void Playtest::shiftClock(double seconds) {
    clockInSteps_ += std::llround(seconds * kStepsPerSecond);
}

void Playtest::down(Vec2 point) {
    input().touchDown(point);
    step();
}

void Playtest::move(Vec2 point) {
    input().touchMove(point);
    step();
}

void Playtest::up(Vec2 point) {
    input().touchUp(point);
    step();
}

void Playtest::cancel() {
    input().cancelTouch();
    step();
}

void Playtest::tap(Vec2 point) {
    down(point);
    up(point);
}

void Playtest::tap(std::string_view picture) {
    const Node* node = find(picture);
    if (!node) throw std::runtime_error("nothing on screen shows " + std::string(picture));
    tap(centerOf(node));
}

void Playtest::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    dragOn(from, to, moves);
}

void Playtest::dragOn(Vec2 from, Vec2 to, int moves) {
    for (int i = 1; i <= moves; ++i) {
        // Starts at 1 because the finger is already at `from`. From x 0 to 100 in 10 moves it
        // visits 10, 20 and so on up to 100; a whole `drag` then takes 12 frames.
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    up(to);
}

void Playtest::back() {
    input().pressKey(KeyCode::Back);
    step();
}

void Playtest::tilt(double x) {
    director().input().setTilt(x);
}

void Playtest::background() {
    application().enterBackground();
}

void Playtest::foreground() {
    application().enterForeground();
}

void Playtest::native(std::string_view name, const std::string& argument) {
    if (!PubShareService::call(name, argument)) {
        throw std::runtime_error("no native method is called " + std::string(name));
    }
    store().commit();
}

std::vector<Node*> Playtest::shownNodes() const {
    const std::vector<PlacedNode> placed = director().placedNodes(NodeOrder::Drawing);
    std::vector<Node*> nodes(placed.size());
    std::ranges::transform(placed, nodes.begin(), &PlacedNode::node);
    return nodes;
}

std::vector<Node*> Playtest::findAll(std::string_view picture) const {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [&](const Node* node) {
        return factsOf(node).picture != picture || isPictureOfButton(*node);
    });
    return nodes;
}

std::vector<Node*> Playtest::findByPrefix(std::string_view prefix) const {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [&](const Node* node) { return !pictureOf(node).starts_with(prefix); });
    return nodes;
}

Node* Playtest::find(std::string_view picture) const {
    const std::vector<Node*> nodes = findAll(picture);
    // `shownNodes` lists back to front, so the last match is the frontmost.
    return nodes.empty() ? nullptr : nodes.back();
}

std::vector<std::string> Playtest::texts() const {
    std::vector<std::string> texts;
    for (const Node* node : shownNodes()) {
        if (auto text = factsOf(node).text; text && !dynamic_cast<const MenuItem*>(node)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

std::vector<int> Playtest::numbersIn(const Node* root) {
    if (!root) throw std::runtime_error("that is not on screen");
    std::vector<int> numbers;
    // `stoi` reads the leading number, so "12/30" gives 12.
    if (const auto text = factsOf(root).text) numbers.push_back(std::stoi(*text));
    for (const Node* child : root->children()) {
        std::ranges::copy(numbersIn(child), std::back_inserter(numbers));
    }
    return numbers;
}

NodeFacts Playtest::factsOf(const Node* node) {
    NodeFacts facts;
    node->describe(facts);
    return facts;
}

std::string Playtest::typeOf(const Node* node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled.get();
    // Template arguments go first, since their colons would mislead the search for the last one:
    // `a::Box<b::Item>` becomes `a::Box`, then `Box`. Without a colon `rfind` gives `npos`, and
    // adding 1 wraps to 0, which keeps the whole name.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

void Playtest::shot(const std::filesystem::path& file) {
    application();
    DrawList list;
    // Draws without stepping, so a shot moves neither the clock nor the frame count.
    director().draw(list);
    if (!window().renderer().drawToImage(list, inPixels(options_.frame), Rgba::of(kBlack)).savePng(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Window& Playtest::window() {
    if (!window_) window_ = Window::openOffscreen(inPixels(options_.frame));
    if (!window_) throw std::runtime_error("there is no OpenGL ES 3 to draw with");
    return *window_;
}

std::vector<std::string> Playtest::eventNames(EventKind kind) const {
    std::vector<std::string> names;
    for (const Event& event : events_) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}
