/*
 * Draws small painted scenes with a real offscreen OpenGL window and compares single pixels, or
 * inspects the draw list and the texture cache without drawing. Sprites are placed by their bottom
 * left corner, so that expected pixels follow directly from positions and sizes. The window is
 * opened at its first use, so tests that never draw do not need OpenGL.
 */
#include "engine/desktop/Window.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/StageTest.h"
#include "tests/support/JournalSpy.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Counts from the bottom left, like the scene.
Color pixelOf(const Image& image, int x, int y) {
    // Image rows run from the top with four bytes a pixel, so y = 0 in an image 1136 high is row
    // 1135.
    const auto* pixel = &image.pixels[4 * ((image.size.height - 1 - y) * image.size.width + x)];
    return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace

class RendererTest : public StageTest {
protected:
    Window& window() {
        if (!window_) window_ = Window::openOffscreen({64, 64});
        // Throwing fails the test at once, where returning a reference to nothing would crash the
        // whole run.
        if (!window_) throw std::runtime_error("no GL");
        return *window_;
    }
    Image shot() { return window().renderer().drawToImage(frame(), {640, 1136}, Rgba::of(kBlack)); }

    template <class T>
    T* put(T* node, Vec2 corner, Node* parent = nullptr) {
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        return (parent ? parent : scene.get())->addChild(node);
    }

private:
    std::unique_ptr<Window> window_;
};

TEST_F(RendererTest, DrawsUprightBlendedClippedAndPartlyFilled) {
    // The top half is red, so the pixel at height 8 is red and the one at height 1 is blue.
    paint("flag.png", {10, 10}, [](int, int y) { return y < 5 ? kRed : kBlue; });
    put(Sprite::create("flag.png"), {0, 0});
    put(Sprite::create("red.png"), {100, 0});
    // 102 of 255 is 0.4, so blue over red gives 0.6 * 255 = 153 red and 102 blue.
    put(Sprite::create("blue.png"), {100, 0})->setOpacity(102);
    // 30 percent of 100 fills columns 0 to 29, and column 30 stays black.
    put(ProgressBar::create("red.png", ProgressBar::Fill::Rightwards), {0, 200})->setPercentage(30);
    // The picture is larger than the 40 x 20 view, so 339, 319 is the last pixel that may show.
    put(Sprite::create("blue.png"), {0, 0}, put(ScrollView::create({40, 20}), {300, 300})->getContainer());

    const Image image = shot();
    const std::tuple<int, int, Color> expected[] = {
        {2, 8, kRed},      {2, 1, kBlue},     {150, 20, {153, 0, 102}}, {29, 210, kRed},
        {30, 210, kBlack}, {339, 319, kBlue}, {340, 319, kBlack},       {339, 320, kBlack},
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixelOf(image, x, y), color) << x << ", " << y;
}

TEST_F(RendererTest, NeighboursThatShareATextureMakeOneBatch) {
    for (const char* file : {"red.png", "red.png", "red.png", "blue.png", "blue.png"}) {
        put(Sprite::create(file), {});
    }
    // Three red neighbours and then two blue ones: only a change of texture starts a new batch.
    EXPECT_EQ(frame().batches().size(), 2u);
}

TEST_F(RendererTest, ARepeatingStripStaysSharpAtItsFarEnd) {
    paint("stripes.png", {6, 4}, [](int x, int) { return x % 2 ? kBlue : kRed; });
    Sprite* strip = put(Sprite::create("stripes.png"), {0, 0});
    strip->getTexture()->setWrap(Texture::Wrap::Repeat, Texture::Wrap::Clamp);
    strip->setTextureRect({0, 0, 12'800'000, 4});
    // Screen column x now shows strip column x + 12,799,001, so even columns are blue and odd ones
    // red. Floats of this size step by a whole unit, too coarse for places within a pixel.
    scene->setPositionX(-12'799'001);

    const Image image = shot();
    for (const int x : {0, 1, 320, 639}) {
        EXPECT_NEAR(pixelOf(image, x, 1).r, x % 2 ? 255 : 0, 2) << x;
    }
}

TEST_F(RendererTest, ATruncatedPictureIsLoggedOnceAndLeftOut) {
    std::filesystem::resize_file(content.path() / "red.png", 60);
    put(Sprite::create("red.png"), {0, 0});
    const JournalSpy journal;
    // The first drawing logs the failure; the second must neither log it again nor draw anything.
    shot();
    EXPECT_EQ(pixelOf(shot(), 5, 5), kBlack);
    EXPECT_THAT(journal.names(journal::Kind::Log), testing::ElementsAre(testing::HasSubstr("red.png")));
}

TEST_F(RendererTest, ASnapshotHoldsTheChosenNodesAndIsReportedAfterTheStep) {
    files::setWritablePath(content.path());
    director().setSnapshotWriter(std::bind_front(&Window::writeSnapshot, &window()));
    Node* const chosen[] = {put(Sprite::create("red.png"), {0, 0})};
    // The blue sprite covers the red one on stage, so a red pixel in the file proves that it was
    // left out.
    put(Sprite::create("blue.png"), {0, 0});
    director().saveSnapshot(chosen, "out.png", [&](const std::string& path) { diary.push_back(path); });
    EXPECT_EQ(diary, Diary{});
    step();
    ASSERT_EQ(diary, Diary{content.path() / "out.png"});
    EXPECT_EQ(pixelOf(*Image::load(diary[0]), 5, 5), kRed);
}

TEST_F(RendererTest, OverBudgetTheCacheDropsTheOldestPictureThatNothingHolds) {
    paint("held.png", {100, 50}, [](int, int) { return kWhite; });
    put(Sprite::create("held.png"), {});
    textureCache().load("red.png");
    const Texture* blue = textureCache().load("blue.png");
    constexpr std::size_t kEach = 100 * 50 * 4;

    // Three pictures of 20,000 bytes exceed the 40,000 allowed. The oldest is on stage and stays,
    // so the red one goes at the next step. With a budget of 0 the blue one goes too, but the held
    // one still remains.
    textureCache().setBudget(2 * kEach);
    step();
    EXPECT_EQ(textureCache().load("blue.png"), blue);
    EXPECT_EQ(textureCache().decodedBytes(), 2 * kEach);
    textureCache().setBudget(0);
    step();
    EXPECT_EQ(textureCache().decodedBytes(), kEach);
}
