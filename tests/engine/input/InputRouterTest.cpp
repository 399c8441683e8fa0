/*
 * Sends touches and keys to probes in different places of the scene tree and reads from the diary
 * who heard them and in what order. Each test empties the diary after building its tree, because
 * entering the stage writes lines too.
 */
#include "tests/engine/StageTest.h"

using namespace engine;
using InputRouterTest = StageTest;

TEST_F(InputRouterTest, ATouchGoesFrontToBackUntilItIsSwallowed) {
    const auto sharing = [&](const char* name) { return probe(name, TouchMode::Share); };
    // Global order goes before local order, so -9 still comes first. Within a parent, children at
    // 0 or above precede it, the newest first, and those below 0 follow it. The floor is fully
    // transparent and still swallows the touch, so the node at -2 hears nothing.
    scene->addChild(sharing("raised"), -9)->setGlobalZOrder(1);
    scene->addChild(sharing("unreached"), -2);
    scene->addChild(probe("floor", TouchMode::Swallow), -1)->setOpacity(0);
    scene->addChild(sharing("high"), 5);
    Node* parent = scene->addChild(sharing("parent"));
    parent->addChild(sharing("behind"), -1);
    parent->addChild(sharing("older"));
    parent->addChild(sharing("newer"));
    takeDiary();
    input().touchDown({1, 1});
    EXPECT_EQ(diary, (Diary{"raised began", "high began", "newer began", "older began", "parent began",
                            "behind began", "floor began"}));
}

TEST_F(InputRouterTest, ATouchStaysWithItsOwnerWhenADialogOpens) {
    scene->addChild(probe("toy", TouchMode::Swallow));
    input().touchDown({1, 1});
    // The dialog lies in front, but the owner was settled when the touch began.
    scene->addChild(probe("dialog", TouchMode::Swallow));
    takeDiary();
    input().touchMove({2, 2});
    input().touchUp({2, 2});
    EXPECT_EQ(diary, (Diary{"toy moved", "toy ended"}));
}

TEST_F(InputRouterTest, AllAtOnceListenersGetOnlyWhatNobodySwallowed) {
    Node* below = scene->addChild(probe("below", TouchMode::Swallow));
    scene->addChild(probe("all", TouchMode::AllAtOnce));
    takeDiary();
    tap({1, 1});
    // Now nobody swallows the second tap, so it gets through to "all".
    below->setTouchMode(TouchMode::None);
    tap({1, 1});
    EXPECT_EQ(diary, (Diary{"below began", "below ended", "all began", "all ended"}));
}

TEST_F(InputRouterTest, AKeyReachesOneListener) {
    scene->addChild(probe("back"))->setKeypadEnabled(true);
    scene->addChild(probe("front"))->setKeypadEnabled(true);
    takeDiary();
    input().pressKey(KeyCode::Back);
    // Both listen, and the one added last is in front.
    EXPECT_EQ(diary, Diary{"front key"});
}
