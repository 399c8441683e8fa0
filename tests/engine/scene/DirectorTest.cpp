/*
 * Checks the order of work within a step and what a change of scene does to actions, timers,
 * observers and input. The director changes its stack at once, but scenes exit and enter only at
 * the end of the next step, so most tests change the stack, step, and then read the diary.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using DirectorTest = StageTest;

TEST_F(DirectorTest, AStepRunsActionsThenUpdatesInScheduleOrderThenTimersThenTheSwitch) {
    Probe* first = scene->addChild(probe("first"));
    Probe* second = scene->addChild(probe("second"));
    takeDiary();
    // Asked for first, the switch still comes last, so the old scene gets its whole step.
    director().pushScene(probe("next"));
    first->timers().scheduleOnce("timer", 0, noting("timer"));
    // Updates follow the order of these two calls, not the order of the children.
    second->scheduleUpdate();
    first->scheduleUpdate();
    first->runAction(call(noting("action")));
    step();
    EXPECT_EQ(diary, (Diary{"action", "second update", "first update", "timer", "first exit", "second exit",
                            "next enter"}));
}

TEST_F(DirectorTest, TheStackChangesAtOnceButOnlyTheFinalTopSceneEnters) {
    director().pushScene(probe("hub"));
    director().pushScene(probe("game"));
    step();
    director().popScene();
    // The pop uncovers "hub" and this replaces it before any step, so "hub" never enters or exits.
    director().replaceScene(probe("new hub"));
    EXPECT_EQ(director().getSceneCount(), 2);
    step();
    EXPECT_EQ(diary, (Diary{"game enter", "game exit", "new hub enter"}));

    // More pops than there are scenes to uncover: the last scene stays on the stack.
    for (int i = 0; i < 3; ++i) director().popScene();
    step();
    EXPECT_EQ(director().getRunningScene(), scene);
}

TEST_F(DirectorTest, ACoveredSceneIsFrozenButStillNotified) {
    scene->runAction(moveBy(1, {60, 0}));
    scene->timers().scheduleOnce("timer", 0.5f, noting("timer"));
    scene->observers().observe("NEWS", noting("news"));
    director().pushScene(Scene::create());
    step(100);
    postNotification("NEWS");
    // Of the 100 steps only the first reached the scene, before the switch at its end, and moved
    // it by 60 / 60 = 1.
    EXPECT_FLOAT_EQ(scene->getPositionX(), 1);
    EXPECT_EQ(takeDiary(), Diary{"news"});

    director().popScene();
    // The first of these steps ends with the switch back, and the other 59 complete the 60 that
    // the move needs.
    step(60);
    EXPECT_EQ(scene->getPositionX(), 60);
    EXPECT_EQ(diary, Diary{"timer"});
}

TEST_F(DirectorTest, AReplacedSceneIsCleanedUpAndThenHearsNothing) {
    Node* node = scene->addChild(Node::create());
    node->observers().observe("NEWS", noting("news"));
    node->runAction(wait(5));
    director().replaceScene(Scene::create());
    step();
    EXPECT_FALSE(node->hasRunningActions());
    // The fixture's Ref has kept the old scene and its node alive until here; the next step
    // destroys them and their observers.
    scene = nullptr;
    step();
    postNotification("NEWS");
    EXPECT_EQ(diary, Diary{});
}

TEST_F(DirectorTest, ASceneChangeCancelsTheTouchAndShutsOutInput) {
    scene->addChild(probe("old", TouchMode::Swallow))->setKeypadEnabled(true);
    input().touchDown({1, 1});
    takeDiary();
    director().pushScene(probe("new", TouchMode::Swallow));
    // Between the push and the switch, input reaches neither scene.
    input().touchMove({2, 2});
    input().pressKey(KeyCode::Back);
    step();
    // The touch began before the new scene came, so its end is not passed on.
    input().touchUp({2, 2});
    EXPECT_EQ(diary, (Diary{"old cancelled", "old exit", "new enter"}));
}

TEST_F(DirectorTest, OverlaysAreEnteredByHandOnceAndOutliveScenes) {
    director().setNotificationNode(Node::create());
    Probe* overlay = probe("overlay", TouchMode::Swallow);
    // The director does not enter overlays itself. The later addChild() does not repeat the entry,
    // and the scene change brings no exit.
    overlay->enterStage();
    director().getNotificationNode()->addChild(overlay);
    director().replaceScene(probe("scene", TouchMode::Swallow));
    step();
    tap({1, 1});
    EXPECT_EQ(diary, (Diary{"overlay enter", "scene enter", "overlay began", "overlay ended"}));
}
