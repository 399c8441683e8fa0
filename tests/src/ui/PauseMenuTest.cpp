/*
 * Opens the pause menu over a room, then checks the picture it shares and the ways out of it.
 */
#include "core/GameSharedService.h"
#include "engine/render/Image.h"
#include "tests/src/ui/TestRoom.h"

using namespace engine;

namespace {

class PauseMenu : public TestRoom {
protected:
    void SetUp() override {
        seedPlayer(3);
        openRoom();
        tap(kPauseButton);
        stepSeconds(0.3);
    }
};

TEST_F(PauseMenu, SharesAPictureOfTheRoomWithoutItself) {
    constexpr Color kWall{10, 200, 90};
    // With one opaque colour as the only layer to capture, any trace of the menu shows up as a
    // different pixel.
    gameShared().screenshotLayers = {room->addChild(ColorLayer::create(kWall, 255))};
    takeEvents();
    tap("ui_tk_share_1.png");

    const Event share = takeEvents().back();
    const std::string path = saveDir() / "screen.png";
    EXPECT_EQ(share.name, "showNativeShareUI");
    EXPECT_THAT(share.args, testing::ElementsAre(std::string(), path));
    const std::vector<std::uint8_t> pixels = Image::load(path).value().pixels;
    // Four bytes for each pixel, 2908160 in all; the loop below relies on whole groups of four.
    ASSERT_EQ(pixels.size(), 640u * 1136 * 4);
    int others = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        others += Color{pixels[i], pixels[i + 1], pixels[i + 2]} != kWall;
    }
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(shows("ui_tk_share_1.png"));
}

TEST_F(PauseMenu, ClosesBackToTheRoomOrGoesHome) {
    tap(kBesideAnyPanel);
    tap("ui_gban_1.png");
    tap(kBesideAnyPanel);
    // Of three taps only the last reaches the floor, after the menu has closed.
    EXPECT_THAT(calls, testing::ElementsAre("floor"));

    tap(kPauseButton);
    tap("ui_tk_home_1.png");
    EXPECT_TRUE(hasLeftTheRoom());
}

}  // namespace
