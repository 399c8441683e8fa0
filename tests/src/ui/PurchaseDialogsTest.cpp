/*
 * Tests the dialogs that take coins, and those that follow when coins or energy run short.
 * Shopping acts as the delegate of them all and writes each report into calls. The table kOffers
 * describes five dialogs, and Purchase runs every row twice, with exactly the price and with one
 * coin less. The tests on plain Shopping cover closing, missing delegates and the coin store.
 */
#include "tests/src/ui/TestRoom.h"
#include "ui/DialogFrame.h"
#include "ui/UI_EnergyNotEnoughDialog.h"
#include "ui/UI_NotEnoughDialog.h"
#include "ui/UI_PurchaseCoinsLayer.h"
#include "ui/UI_PurchasePotionDialog.h"
#include "ui/UI_PurchaseTabletDialog.h"
#include "ui/UI_UnlockFoodDialog.h"
#include "ui/UI_UnlockToolDialog.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kLockedFood = 22;
constexpr int kToolTag = 103;

/// The room as the delegate of every dialog that has to do with coins.
class Shopping : public TestRoom,
                 public UI_PurchasePotionDelegate,
                 public UI_PurchaseTabletDelegate,
                 public UI_foodPurchaseDelegate,
                 public UI_ToolPurchaseDelegate,
                 public UI_PurchaseCoinsDelegate {
public:
    void onPurchasePotionSucceeded(bool fromDrag) override {
        calls.push_back(fromDrag ? "dragged potion" : "potion");
    }
    void onPurchaseTabletSucceeded() override { calls.push_back("tablet"); }
    void onFoodPurchaseSucceeded(int foodId) override { calls.push_back("food " + std::to_string(foodId)); }
    // No test here reaches the coin store through a food or tool dialog, so this call is an error.
    void onFoodClosePurchaseCoins() override { ADD_FAILURE(); }
    void onToolPurchaseSucceeded(Node* tool) override {
        calls.push_back("tool " + std::to_string(tool->getTag()));
    }
    void onToolClosePurchaseCoins() override { ADD_FAILURE(); }
    void onPurchaseCoinsSucceeded() override { calls.push_back("coins"); }
    void onClosePurchaseCoins() override { calls.push_back("store closed"); }

protected:
    void SetUp() override {
        seedPlayer(1, 0);
        openRoom();
        // The energy dialog is given no delegate; its success is heard through this notification.
        observers.observe("NOTIFICATION_FILLFULL_TILI", [this] { calls.push_back("energy"); });
    }

    void show(Node* dialog) {
        openDialog(dialog, kDialogZ);
        stepSeconds(0.3);
        // Drops what the opening caused, so that buyWith() hears only the sound of the button.
        takeEvents();
    }

    Observers observers;
};

// One row of the purchase table: how to make the dialog, what to press and what must come of it.
struct Offer {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; the room is handed in
    // for those that need a delegate.
    Node* (*create)(Shopping& room);
    std::string_view button;
    int price;
    /// The food's price is charged by its delegate.
    int charged;
    const char* call;
    // The z order expected of the dialog that opens when the coins do not suffice.
    int notEnoughZ;
};

// In the Food row 90 coins are required but none are taken by the dialog, so a player with 90
// keeps 90. In the Tool row 500 are required and taken, which leaves 0.
const Offer kOffers[] = {
    {"Energy", [](Shopping&) -> Node* { return UI_EnergyNotEnoughDialog::create(); }, "kvt_ui_get_1.png", 300,
     300, "energy", 110},
    {"Potion",
     [](Shopping& room) -> Node* {
         auto* dialog = UI_PurchasePotionDialog::create(250, true);
         dialog->setPurchasePotionDelegate(&room);
         return dialog;
     },
     "kvt_ui_get_1.png", 250, 250, "dragged potion", 110},
    {"Tablet",
     [](Shopping& room) -> Node* {
         auto* dialog = UI_PurchaseTabletDialog::create(190);
         dialog->setPurchaseTabletDelegate(&room);
         return dialog;
     },
     "kvt_ui_get_1.png", 190, 190, "tablet", 110},
    {"Food",
     [](Shopping& room) -> Node* {
         auto* dialog = UI_UnlockFoodDialog::create(kLockedFood);
         dialog->setFoodPurchaseDelegate(&room);
         return dialog;
     },
     "ui_gmdj_1.png", 90, 0, "food 22", 140},
    {"Tool",
     [](Shopping& room) -> Node* {
         Node* tool = Node::create();
         // The tag is all that the test needs of the tool: it comes back in the report as "tool
         // 103".
         tool->setTag(kToolTag);
         auto* dialog = UI_UnlockToolDialog::create(tool, 500, 2);
         dialog->setToolPurchaseDelegate(&room);
         return dialog;
     },
     "ui_gmdj_1.png", 500, 500, "tool 103", 140},
};

class Purchase : public Shopping, public testing::WithParamInterface<Offer> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
    const Offer& offer = GetParam();

    /// The balance changes only after the dialog has opened, as it does when a video pays.
    void buyWith(int coins) {
        show(offer.create(*this));
        EXPECT_THAT(texts(), Contains(std::to_string(offer.price)));
        data.setCurrentCoins(coins);
        tap(offer.button);
        // The dialog closes whether or not the purchase succeeds.
        EXPECT_FALSE(find<PriceDialog>());
        EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre("sub_button.mp3"));
    }
};

TEST_P(Purchase, SucceedsAtExactlyThePrice) {
    buyWith(offer.price);
    EXPECT_THAT(calls, ElementsAre(offer.call));
    EXPECT_EQ(data.getCurrentCoins(), offer.price - offer.charged);
    // Only the Food row has a charge of 0, and only that row may unlock the food.
    EXPECT_EQ(data.getIfFoodUnlockByCoins(kLockedFood), offer.charged == 0);
    EXPECT_FALSE(find<UI_NotEnoughDialog>());
}

TEST_P(Purchase, FailsOneCoinBelowIt) {
    // Plenty at the opening and too little at the tap: a dialog that kept the first balance would
    // sell the potion to a player with 249 coins.
    data.setCurrentCoins(5000);
    buyWith(offer.price - 1);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(data.getCurrentCoins(), offer.price - 1);
    EXPECT_FALSE(data.getIfFoodUnlockByCoins(kLockedFood));
    ASSERT_TRUE(find<UI_NotEnoughDialog>());
    EXPECT_EQ(find<UI_NotEnoughDialog>()->getLocalZOrder(), offer.notEnoughZ);
}

// The row's name becomes the last part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, Purchase, testing::ValuesIn(kOffers),
                         [](const auto& test) { return test.param.name; });

TEST_F(Shopping, ADialogIsModalAndClosesForFree) {
    // Enough for any row, so a stray purchase would show in the balance.
    data.setCurrentCoins(1000);
    for (const Offer& offer : kOffers) {
        show(offer.create(*this));
        tap(kBesideAnyPanel);
        tap(kPauseButton);
        tap("kvt_ui_gbbtn_1.png");
        EXPECT_FALSE(find<PriceDialog>()) << offer.name;
    }
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(data.getCurrentCoins(), 1000);
}

TEST_F(Shopping, NothingIsChargedForAPotionOrTabletThatNobodyWouldGet) {
    data.setCurrentCoins(1000);
    // No delegate is set, so the dialog must close without taking the 300 coins.
    show(UI_PurchasePotionDialog::create(300, false));
    tap("kvt_ui_get_1.png");
    show(UI_PurchaseTabletDialog::create(300));
    tap("kvt_ui_get_1.png");
    EXPECT_FALSE(find<PriceDialog>());
    EXPECT_EQ(data.getCurrentCoins(), 1000);
}

TEST_F(Shopping, TooFewCoinsLeadToAVideoAndTooLittleEnergyToTheBedroom) {
    show(UI_NotEnoughDialog::create(true));
    tap("ui_tcba_5.png");
    takeEvents();
    tap("ui_get_1.png");
    // The second tap shows that the button still works after the first request.
    tap("ui_get_1.png");
    EXPECT_THAT(eventNames(EventKind::Java), ElementsAre("loadRewardedVideo", "loadRewardedVideo"));
    tap("ui_gban_1.png");
    EXPECT_FALSE(shows("ui_gban_1.png"));

    show(UI_NotEnoughDialog::create(false));
    EXPECT_TRUE(shows("ui_wz_2.png"));
    tap("ui_tcba_5.png");
    EXPECT_EQ(data.getCurrentTab(), GameDataService::tabTypeSleep);
    EXPECT_TRUE(hasLeftTheRoom());
}

TEST_F(Shopping, TheCoinStoreReportsAPurchaseAndItsClosing) {
    show(UI_PurchaseCoinsLayer::create(this));
    native("didPurchaseSuccess", "kvtbloom.coin1");
    EXPECT_THAT(takeCalls(), ElementsAre("coins"));
    tap("ui_gban_1.png");
    // takeCalls() emptied the list, so this "coins" is a second report, made on closing and ahead
    // of "store closed".
    EXPECT_THAT(calls, ElementsAre("coins", "store closed"));
    EXPECT_EQ(gCurIAP, nullptr);
}

}  // namespace
