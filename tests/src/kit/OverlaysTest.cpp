/*
 * Checks the two overlays that lie over whatever scene is running: the shortcut dialog and the
 * video bar. Native messages or direct calls bring them up, and the tests look for their pictures
 * and for the calls they send out.
 */
#include "kit/WZAddShortcut.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr char kDialog[] = "shortcut/ui_tkt.png";
constexpr char kBar[] = "awv/bar.png";

class Overlays : public PlayTest {
protected:
    static int offers() { return store().getInt("UDK_RESUME_APP_NUM"); }

    void offer(bool force) {
        WZAddShortcut::getInstance()->showDialog(force);
        stepSeconds(0.3);
    }

    // Empties the whole journal, so checks with eventNames() have to come before it.
    std::vector<std::string> takeAnalytics() {
        std::vector<std::string> logged;
        for (const Event& event : takeEvents()) {
            if (event.name == "logFlurryEvent") logged.push_back(std::get<std::string>(event.args.at(0)));
        }
        return logged;
    }
};

// The count starts at 3 and stands at 5 when the dialog is up; offering again while it is open
// adds no second one. A forced offer makes it 6, and after acceptance even force neither shows nor
// counts.
TEST_F(Overlays, TheShortcutIsOfferedEveryFifthTimeUntilItIsAccepted) {
    store().setInt("UDK_RESUME_APP_NUM", 3);
    launch();
    step();
    EXPECT_FALSE(shows(kDialog));

    offer(false);
    offer(true);
    EXPECT_EQ(findAll(kDialog).size(), 1u);
    EXPECT_EQ(offers(), 5);
    tap("shortcut/ui_gb.png");
    EXPECT_FALSE(shows(kDialog));

    offer(true);
    tap("shortcut/ui_btn_1.png");
    EXPECT_THAT(eventNames(EventKind::Java), Contains("addToScreen"));
    offer(true);
    EXPECT_FALSE(shows(kDialog));
    EXPECT_EQ(offers(), 6);
    EXPECT_THAT(takeAnalytics(), ElementsAre("AutoDisplay3190mInterstitial", "Click3190mOK"));
}

TEST_F(Overlays, TheVideoBarStaysThroughSceneChangesAndLeavesAfterAPurchase) {
    launch();
    native("showWarnVideo");
    native("showWarnVideo");
    stepSeconds(0.5);
    open(Scene::create);
    ASSERT_EQ(findAll(kBar).size(), 1u);
    EXPECT_FLOAT_EQ(find(kBar)->getWorldBoundingBox().maxX(), windowSize().width);

    tap("awv/f1.png");
    EXPECT_THAT(eventNames(EventKind::Java), Contains("loadRewardedVideo"));
    EXPECT_THAT(takeAnalytics(), ElementsAre("DisplayAutoVideoButton", "ClickAutoVideoButton"));

    // Even a product that is no known pack sends the bar away.
    native("didPurchaseSuccess", "unknown");
    stepSeconds(0.5);
    EXPECT_FALSE(shows(kBar));
}

// A request in every frame must not start the leaving afresh, or the bar would never be gone after
// 30 frames. The second round proves that it can return.
TEST_F(Overlays, TheVideoBarMayBeSentAwayInEveryFrameOfItsLeaving) {
    launch();
    for (int round = 0; round < 2; ++round) {
        native("showWarnVideo");
        stepSeconds(0.5);
        ASSERT_TRUE(shows(kBar));
        for (int frame = 0; frame < 30; ++frame) {
            native("removeWarnVideo");
            step();
        }
        EXPECT_FALSE(shows(kBar));
    }
}

}  // namespace
