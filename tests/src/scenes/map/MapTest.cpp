/*
 * Drives the level map from the title or from stored progress and checks its scrolling, the open
 * level buttons and the way into the care room. The store holds the newest level and the level
 * where her marker last stood; when they differ, the marker first travels to the newest one and
 * the buttons wait for it. Every opening also begins with a scroll, so tests step past it before
 * they compare offsets.
 */
#include <algorithm>

#include "kit/Screens.h"
#include "scenes/care/KVT_LookAfterScene.h"
#include "scenes/map/KVT_MapScene.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr char kBack[] = "map_any_3.png";
constexpr char kPlayNewest[] = "map_any_1.png";

class Map : public PlayTest {
protected:
    // The expected offsets and positions below hold for this frame size.
    void SetUp() override { setFrame({640, 960}); }

    void openMap(int newest, int marker) {
        // Seeds only once, so a test can open the map repeatedly. The two levels are stored
        // afterwards and replace what seeding put there.
        if (!director().getRunningScene()) seedPlayer(1);
        store().setInt("CURRENT_LEVEL", newest);
        store().setInt("LEVEL_INDEX_HEAD_IN", marker);
        open(createMapScene);
        // Drops the events of the opening, so later checks see only what follows.
        takeEvents();
    }

    void awaitOpeningScroll() { stepSeconds(1.05); }
    float offset() const { return find<KVT_MapScrollView>()->getContentOffset().y; }
    bool inCareRoom() const { return find<KVT_LookAfterScene>() != nullptr; }
    static int playLevel() { return store().getInt("LEVEL_CURRENT_PLAY"); }

    std::vector<int> shownLevels(bool enabled) const {
        std::vector<int> levels;
        for (Node* node : shownNodes()) {
            const auto* button = dynamic_cast<MenuItem*>(node);
            // Level buttons carry their level as a positive tag, which keeps back and play buttons
            // out of the list.
            if (button && button->getTag() > 0 && button->isEnabled() == enabled) {
                levels.push_back(button->getTag());
            }
        }
        return levels;
    }
};

TEST_F(Map, ANewPlayerIsLedFromTheTitleIntoTheFirstLevel) {
    launch();
    stepSeconds(1);
    tap("kvt_ui_start_1.png");
    awaitOpeningScroll();
    const Node* marker = find("map_yb_1.png");
    EXPECT_EQ(marker->getPosition(), Vec2(425, 0));
    stepSeconds(2.1);
    // About two seconds after the scroll the marker has walked from the lower edge to the first
    // level.
    EXPECT_EQ(marker->getPosition(), Vec2(244, 162));

    ASSERT_TRUE(stepUntil([&] { return inCareRoom(); }, 20));
    EXPECT_EQ(playLevel(), 1);
    EXPECT_EQ(store().getInt("LEVEL_INDEX_HEAD_IN"), 1);
    const std::vector<Event> events = takeEvents();
    const auto report = std::ranges::find(events, "logFlurryEvent", &Event::name);
    ASSERT_NE(report, events.end());
    EXPECT_EQ(std::get<std::string>(report->args.at(0)), "CurrentLevel:1");

    // By now the map is gone.
    stepSeconds(1.1);
    // The delayed call is still made, once, after the care room has replaced the map.
    EXPECT_THAT(eventNames(EventKind::Java), Contains("loadChartBoost").Times(1));
}

TEST_F(Map, OffersTheNewestLevelAndTheAgesReached) {
    openMap(8, 7);
    EXPECT_THAT(shownLevels(true), ElementsAre(1, 3, 6, 7, 8));
    // Levels 9 to 30 are the 22 disabled ones. Level 7 is listed only while the marker still
    // stands there.
    EXPECT_EQ(shownLevels(false).size(), 22u);

    openMap(8, 8);
    awaitOpeningScroll();
    EXPECT_THAT(shownLevels(true), ElementsAre(1, 3, 6, 8));
    EXPECT_THAT(eventNames(EventKind::Java), Not(Contains("loadChartBoost")));
    stepSeconds(3);
    EXPECT_THAT(eventNames(EventKind::Java), ElementsAre("loadChartBoost"));

    tap("map_nj_6.png");
    EXPECT_TRUE(inCareRoom());
    // The number in a medal's picture is not its level: this one leads to level 3.
    EXPECT_EQ(playLevel(), 3);
}

TEST_F(Map, OpensWithTheNewestLevelInViewAndHerFaceOfThatAge) {
    const struct {
        int level;
        float offset;
        const char* marker;
    } cases[] = {
        {1, 0, "map_yb_1.png"},      {9, 0, "map_yb_3.png"},      {11, -568, "map_yb_3.png"},
        {12, -652, "map_yb_4.png"},  {20, -1327, "map_yb_5.png"}, {22, -1920, "map_yb_6.png"},
        {30, -1920, "map_yb_9.png"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        openMap(expected.level, expected.level);
        // Each opening starts at the far end and scrolls from there. The target is kept between
        // -1920 and 0, which is why levels 22 and 30 share an offset.
        EXPECT_EQ(offset(), -1920);
        awaitOpeningScroll();
        EXPECT_EQ(offset(), expected.offset);
        EXPECT_TRUE(shows(expected.marker));
    }
}

TEST_F(Map, OnlyTheWayBackIsOpenUntilTheJumpIsOver) {
    openMap(7, 6);
    tap(kPlayNewest);
    awaitOpeningScroll();
    tap(kPlayNewest);
    tap("map_nj_9.png");
    EXPECT_FALSE(inCareRoom());
    // Zero means that no level was entered, before or after the scroll.
    EXPECT_EQ(playLevel(), 0);

    tap(kBack);
    stepSeconds(3);
    EXPECT_TRUE(shows("ui_yw.png"));
    // Leaving early does not complete the jump, so the marker's stored level is still 6.
    EXPECT_EQ(store().getInt("LEVEL_INDEX_HEAD_IN"), 6);
}

TEST_F(Map, ADragScrollsWithinTheEdgesAndIsNoTap) {
    openMap(6, 6);
    awaitOpeningScroll();
    const Vec2 medal = centerOf(find("map_nj_9.png"));
    // The drag begins on an open medal and moves only 30 points, yet must scroll instead of
    // opening the level.
    drag(medal, medal - Vec2{0, 30});
    ASSERT_FALSE(inCareRoom());
    EXPECT_LT(offset(), 0);
    EXPECT_THAT(shownLevels(true), ElementsAre(1, 3, 6));

    // Four pulls of 750 points exceed the 1920 of the whole map, so the edge has to stop them.
    for (int pull = 0; pull < 4; ++pull) drag({20, 800}, {20, 50});
    EXPECT_EQ(offset(), -1920);
    for (int pull = 0; pull < 4; ++pull) drag({20, 50}, {20, 800});
    EXPECT_EQ(offset(), 0);

    // Back at offset 0 the medal is again where it was measured.
    tap(medal);
    EXPECT_TRUE(inCareRoom());
}

TEST_F(Map, AStoredLevelThatDoesNotExistCountsAsTheNearest) {
    const struct {
        int stored, marker, opened;
    } cases[] = {{0, 1, 1}, {-4, 77, 1}, {99, 99, 30}, {31, -2, 30}};
    for (const auto& save : cases) {
        SCOPED_TRACE(save.stored);
        openMap(save.stored, save.marker);
        // The corrected level is written back to the store: values below 1 become 1, values above
        // 30 become 30.
        EXPECT_EQ(store().getInt("CURRENT_LEVEL"), save.opened);
        awaitOpeningScroll();
        tap(kPlayNewest);
        ASSERT_TRUE(stepUntil([&] { return inCareRoom(); }));
        EXPECT_EQ(playLevel(), save.opened);
    }
}

}  // namespace
