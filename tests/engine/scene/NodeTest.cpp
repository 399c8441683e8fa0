/*
 * Checks the geometry of nodes, what passes from parent to child, and how the tree copes with
 * changes made while it is being walked. Geometry is read directly from the nodes, while the tests
 * of running actions step the director and read the diary. Removed nodes live on to the end of
 * their step, which lets callbacks finish after removing their own ancestors.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using NodeTest = StageTest;

TEST_F(NodeTest, BoxesFollowAnchorScaleMirroringAndClockwiseRotation) {
    const struct {
        Vec2 anchor, scale;
        float rotation;
        // The sprite is 100 x 50 at 200, 300. Mirroring makes it reach left, from 200 to 100.
        // Turned clockwise by 90 degrees, its width points down from 300 to 200 and its height
        // points right.
        Rect box;
    } cases[] = {
        {{0.5f, 0.5f}, {1, 1}, 0, {150, 275, 100, 50}},
        {{0, 0}, {2, 3}, 0, {200, 300, 200, 150}},
        {{0, 0}, {-1, 1}, 0, {100, 300, 100, 50}},
        {{0, 0}, {1, 1}, 90, {200, 200, 50, 100}},
    };
    for (const auto& c : cases) {
        Sprite* sprite = Sprite::create("red.png");
        sprite->setPosition(200, 300);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setRotation(c.rotation);
        EXPECT_EQ(sprite->getBoundingBox(), c.box);
        EXPECT_TRUE(sprite->containsWorldPoint(c.box.center()));
    }
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Vec2{10, 20}));
    layer->setScale(0.5f);
    // The centre stays at 10 + 320, 20 + 568. Half of the size, 320 x 568, around it starts at
    // 170, 304.
    EXPECT_EQ(layer->getBoundingBox(), (Rect{170, 304, 320, 568}));
}

TEST_F(NodeTest, WhatHasNoExtentContainsNoPoint) {
    EXPECT_FALSE(Sprite::create()->containsWorldPoint({0, 0}));
    Sprite* flattened = Sprite::create("red.png");
    // A scale of 0 cannot be inverted to bring a world point into the node's own space, so this
    // case needs its own answer.
    flattened->setScale(0);
    EXPECT_FALSE(flattened->containsWorldPoint({0, 0}));
}

TEST_F(NodeTest, ACallbackMayRemoveItsAncestorAndGoOn) {
    Node* parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create(), 0, 7);
    Node* sibling = parent->addChild(Node::create());
    // After this step the tree alone holds the nodes, so the removal below really lets go of the
    // last holder.
    step();
    child->runAction(sequence(call([=] { parent->removeFromParent(); }),
                              call([&] { diary.push_back(std::to_string(child->getTag())); })));
    sibling->runAction(call(noting("stopped with its parent")));
    step(2);
    EXPECT_EQ(diary, Diary{"7"});
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(NodeTest, VisibilityPassesToChildrenButOpacityDoesNot) {
    Node* parent = scene->addChild(Sprite::create("red.png"));
    parent->addChild(Sprite::create("blue.png"));
    parent->setOpacity(0);
    // The transparent parent adds no vertices, so these four are the child's quad, at full alpha.
    ASSERT_EQ(frame().vertices().size(), 4u);
    EXPECT_EQ(frame().vertices()[0].color[3], 255);
    parent->setVisible(false);
    EXPECT_TRUE(frame().vertices().empty());
}

TEST_F(NodeTest, WhatIsOffStageWaitsForItAndASceneMayComeOnAsAChild) {
    const Ref<Probe> later = probe("later");
    Sprite* sprite = later->addChild(Sprite::create("red.png"));
    sprite->runAction(moveBy(0.5f, {30, 0}));
    sprite->timers().scheduleOnce("timer", 0.1f, noting("timer"));
    later->scheduleUpdate();
    step(60);
    // Nothing was saved up either: once on stage, the move begins at its start.
    EXPECT_EQ(sprite->getPositionX(), 0);
    EXPECT_EQ(diary, Diary{});

    scene->addChild(Node::create())->addChild(later);
    step(6);
    // Six steps are 0.1 of the 0.5 seconds, a fifth of 30. The timer falls due in the same sixth
    // step and comes after its update.
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 6);
    EXPECT_EQ(diary, (Diary{"later enter", "later update", "later update", "later update", "later update",
                            "later update", "later update", "timer"}));
}

TEST_F(NodeTest, ChildrenAndActionsMayComeAndGoWhileTheyAreWalked) {
    Node* first = scene->addChild(Node::create());
    Node* doomed = scene->addChild(Node::create());
    first->runAction(call([&] {
        // The doomed node is next in turn, and its waiting action must not run any more.
        doomed->removeFromParent();
        first->runAction(call(noting("added to the node")));
        scene->addChild(Node::create())->runAction(call(noting("added to a newcomer")));
    }));
    doomed->runAction(call(noting("removed")));
    step();
    // What was added during the walk waits for the next step, even on the node whose action is
    // running.
    EXPECT_EQ(diary, Diary{});
    step();
    EXPECT_EQ(diary, (Diary{"added to the node", "added to a newcomer"}));
    // The first node and the newcomer are left.
    EXPECT_EQ(scene->children().size(), 2u);
}
