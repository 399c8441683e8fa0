/*
 * Checks buttons, menus, scroll views, labels, progress bars and particles through what a player
 * would notice: touches go in, and callbacks, positions and drawn vertices come out. The fixture
 * puts one menu with one button into the scene; tests that count vertices of something else remove
 * the menu first. Callbacks leave their mark in the diary, whose order shows who was served. Time
 * passes only through step(), and frame() gives the vertices drawn.
 */
#include "engine/actions/Actions.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceButton.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextLabel.h"
#include "tests/engine/StageTest.h"
#include "tests/support/JournalSpy.h"
#include "tools/bench/AllocationCount.h"

using namespace engine;

class WidgetsTest : public StageTest {
protected:
    static constexpr Vec2 kOnButton{100, 100};

    WidgetsTest() {
        button->setPosition(kOnButton);
        content.write("digits.fnt",
                      "common lineHeight=30 base=20\npage id=0 file=\"red.png\"\n"
                      "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=4 xadvance=12\n");
        // Emission lasts 1 second and a particle lives for 0.5. The finish size of -1 stands for
        // the start size, so particles stay 10 wide.
        content.write("puff.plist",
                      "<plist><dict><key>textureFileName</key><string>red.png</string>"
                      "<key>maxParticles</key><real>30</real><key>particleLifespan</key><real>0.5</real>"
                      "<key>duration</key><real>1</real><key>startParticleSize</key><real>10</real>"
                      "<key>finishParticleSize</key><real>-1</real><key>startColorAlpha</key><real>1</real>"
                      "</dict></plist>");
    }

    /// 300 high, onto 1000, with the menu in it.
    ScrollView* scrollView() {
        ScrollView* view = scene->addChild(ScrollView::create({640, 300}));
        view->getContainer()->setContentSize({640, 1000});
        // The menu still hangs in the scene and has to leave it before it can get a new parent.
        menu->detachFromParent();
        view->getContainer()->addChild(menu);
        return view;
    }

    // Declared before the menu, which is created with it; both exist before the constructor's body
    // positions the button.
    ImageMenuItem* button = ImageMenuItem::create("red.png", "blue.png", noting("fired"));
    Menu* menu = scene->addChild(Menu::create(button));
};

TEST_F(WidgetsTest, AButtonFiresOnReleaseUnlessItsPressWasDropped) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"slid off",
         [&] {
             // The finger comes back before it lifts, since touchUp below is on the button, yet
             // the press stays lost.
             input().touchMove({400, 400});
         }},
        {"cancelled", [&] { input().cancelTouch(); }},
        {"item disabled", [&] { button->setEnabled(false), button->setEnabled(true); }},
        {"menu disabled", [&] { menu->setEnabled(false), menu->setEnabled(true); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        input().touchDown(kOnButton);
        EXPECT_TRUE(button->getSelectedImage()->isVisible());
        interrupt();
        input().touchUp(kOnButton);
        // takeDiary() also empties the diary, so the rounds do not mix.
        EXPECT_EQ(takeDiary(), Diary{}) << name;
        EXPECT_TRUE(button->getNormalImage()->isVisible());
    }
    // After four dropped presses, an ordinary tap must still work.
    tap(kOnButton);
    EXPECT_EQ(diary, Diary{"fired"});
}

TEST_F(WidgetsTest, AHiddenOrDisabledButtonLetsTheTouchThrough) {
    // Lies below the menu at order -1, so it gets only the touches that the menu lets through.
    scene->addChild(NineSliceButton::create("red.png", "blue.png", noting("below")), -1)
        ->setPosition(kOnButton);
    button->setEnabled(false);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    tap(kOnButton);
    button->setEnabled(true);
    menu->setVisible(false);
    tap(kOnButton);
    EXPECT_EQ(diary, (Diary{"below", "below"}));
}

TEST_F(WidgetsTest, AMenuFadesItsItemsPicturesButNotTheirOtherChildren) {
    button->addChild(Sprite::create("blue.png"));
    menu->setOpacity(51);
    // Four vertices for the button's picture and four for the sprite added to it, in this order.
    ASSERT_EQ(frame().vertices().size(), 8u);
    EXPECT_EQ(frame().vertices()[0].color[3], 51);
    EXPECT_EQ(frame().vertices()[4].color[3], 255);
}

TEST_F(WidgetsTest, AButtonWithOnePictureStillLooksPressed) {
    button->setSelectedPicture("red.png");
    // With the same picture for both states, the selected one is tinted to tell them apart. The
    // tint goes as soon as the pictures differ.
    EXPECT_NE(button->getSelectedImage()->getColor(), kWhite);
    button->setNormalPicture("blue.png");
    EXPECT_EQ(button->getSelectedImage()->getColor(), kWhite);
}

TEST_F(WidgetsTest, AMenuLinesItsItemsUpAroundItsPosition) {
    Node* second = menu->addChild(ImageMenuItem::create("red.png", ""));
    menu->alignItemsHorizontally(20);
    // The items are 100 wide with a gap of 20, 220 together, so the second is centred at 110 - 50
    // = 60.
    EXPECT_EQ(second->getPosition(), (Vec2{60, 0}));
    menu->alignItemsVertically(10);
    // Stacked, two heights of 50 and a gap of 10 make 110. The first item is on top, centred at 55
    // - 25 = 30.
    EXPECT_EQ(button->getPosition(), (Vec2{0, 30}));
}

TEST_F(WidgetsTest, AScrollViewSharesTouchesWithWhatItShowsOnly) {
    ScrollView* view = scrollView();
    // Notes whether the view is still dragging when the button fires, which shows which of them
    // handled the release first.
    button->setCallback([&] { diary.push_back(view->isDragging() ? "before the view" : "after the view"); });
    tap(kOnButton);
    // The view is 300 high, so at 500 the button is outside it and can be neither tapped nor seen.
    button->setPosition(100, 500);
    tap({100, 500});
    EXPECT_EQ(diary, Diary{"after the view"});
    EXPECT_TRUE(frame().vertices().empty());
}

TEST_F(WidgetsTest, AScrollViewGlidesOnAndBouncesBackFromItsEnds) {
    ScrollView* view = scrollView();
    const auto flick = [&](float perStep) {
        input().touchDown({300, 150});
        // Each move is followed by a step, so the view can measure a speed. The release is at the
        // last position and adds no movement.
        for (int i = 1; i <= 5; ++i) input().touchMove({300, 150 + perStep * i}), step();
        input().touchUp({300, 150 + perStep * 5});
    };
    flick(20);
    // Pulled past its end at 0, the view gives way for a moment and then returns exactly.
    EXPECT_GT(view->getContentOffset().y, 0);
    step(60);
    EXPECT_EQ(view->getContentOffset().y, 0);

    flick(-10);
    // Five moves of -10 carry the content along one to one; what follows after the release is the
    // glide.
    EXPECT_NEAR(view->getContentOffset().y, -50, 0.01);
    step(120);
    EXPECT_LT(view->getContentOffset().y, -150);
    flick(-60);
    step(200);
    // The lower end is the view's height less the content's: 300 - 1000 = -700.
    EXPECT_EQ(view->getContentOffset().y, -700);
}

TEST_F(WidgetsTest, AScrollDelegateMaySetTheOffset) {
    struct Stop : ScrollViewDelegate {
        void scrollViewDidScroll(ScrollView* view) override {
            // Changes the offset from inside the notice about it. The animated scroll towards -500
            // must stop at -80 and not pull on from there.
            view->setContentOffset({0, std::max(view->getContentOffset().y, -80.0f)});
        }
    } stop;
    ScrollView* view = scrollView();
    view->setDelegate(&stop);
    view->setContentOffset({0, -500}, true);
    step(60);
    EXPECT_EQ(view->getContentOffset().y, -80);
}

TEST_F(WidgetsTest, ProgressIsHeldToItsRange) {
    ProgressBar* bar = ProgressBar::create("red.png", ProgressBar::Fill::Upwards);
    // The rows share one bar, so NaN comes when it stands at 100 and must still read 100.
    for (const auto& [set, shown] :
         {std::pair{-5.0f, 0.0f}, {42.5f, 42.5f}, {INFINITY, 100.0f}, {NAN, 100.0f}}) {
        bar->setPercentage(set);
        EXPECT_EQ(bar->getPercentage(), shown);
    }
}

TEST_F(WidgetsTest, ABitmapLabelIsCentredAndSkipsWhatItsFontLacks) {
    // The question mark has no glyph and takes no room: two advances of 12 make 24, and the line
    // height gives 30, both centred on the origin.
    EXPECT_EQ(BitmapLabel::create("1?1", "digits.fnt")->getBoundingBox(), (Rect{-12, -15, 24, 30}));
}

TEST_F(WidgetsTest, AFontLabelFadesAndTintsItsGlyphs) {
    menu->removeFromParent();
    Label* label = scene->addChild(BitmapLabel::create("11", "digits.fnt"));
    label->setPosition(kOnButton);
    label->setOpacity(51);
    label->setColor({0, 128, 255});
    ASSERT_EQ(frame().vertices().size(), 8u);
    for (const auto& vertex : frame().vertices()) {
        EXPECT_EQ(vertex.color[0], 0);
        // Colours are multiplied by the opacity: 255 * 51 / 255 = 51.
        EXPECT_EQ(vertex.color[2], 51);
        EXPECT_EQ(vertex.color[3], 51);
    }
}

TEST_F(WidgetsTest, ParticlesStayWhereTheyWereBornAndTheSystemRemovesItself) {
    menu->removeFromParent();
    // Holding a reference keeps the system alive after it removes itself, so its parent can still
    // be asked for below.
    const Ref<ParticleSystem> puff = scene->addChild(ParticleSystem::create("puff.plist"));
    puff->setAutoRemoveOnFinish(true);
    puff->setPosition(100, 100);
    step(5);
    puff->setPosition(500, 100);
    step(5);
    // The left edge lies half the size from the centre, at 100 - 5. Particles born before the move
    // stay there, and later ones appear around 500.
    EXPECT_EQ(frame().vertices().front().position.x, 95);
    EXPECT_EQ(frame().vertices().back().position.x, 495);
    // Together with the ten steps before, this outlasts the emission and the life of the last
    // particle.
    step(85);
    EXPECT_EQ(puff->getParent(), nullptr);
}

TEST_F(WidgetsTest, MissingAndMalformedFilesAreLoggedOnceAndShowNothing) {
    menu->removeFromParent();
    const std::pair<std::string, std::function<Node*(const std::string&)>> kinds[] = {
        {".png", [](const std::string& file) { return Sprite::create(file); }},
        {".fnt", [](const std::string& file) { return BitmapLabel::create("1", file); }},
        {".ttf", [](const std::string& file) { return TextLabel::create("1", {.font = file}); }},
        {".plist", [](const std::string& file) { return ParticleSystem::create(file); }},
    };
    for (const auto& [ending, create] : kinds) {
        content.write("junk" + ending, "\x89P junk");
        for (const std::string& file : {"absent" + ending, "junk" + ending}) {
            // A fresh spy for each file, so that a second creation of the same file must add no
            // line.
            const JournalSpy journal;
            scene->addChild(create(file));
            EXPECT_EQ(scene->addChild(create(file))->getContentSize(), Size{});
            step(3);
            EXPECT_TRUE(frame().vertices().empty());
            EXPECT_THAT(journal.names(journal::Kind::Log), testing::ElementsAre(testing::HasSubstr(file)));
        }
    }
}

TEST_F(WidgetsTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    // Without a counter in this build there is nothing to measure.
    if (!allocationCount()) GTEST_SKIP();
    scrollView()->setContentOffset({0, -40}, true);
    scene->addChild(ParticleSystem::create("puff.plist"))->setGlobalZOrder(1);
    Label* label = scene->addChild(BitmapLabel::create("11", "digits.fnt"));
    // Keeps the label switching between one and two glyphs, so changes of text are measured too.
    label->timers().schedule("count", 0.1f, [=] { label->setText(label->getText() == "1" ? "11" : "1"); });
    button->runAction(forever(sequence(scaleTo(0.1f, 2), spawn(moveBy(0.1f, {1, 0}), fadeIn(0.1f)))));
    // Lets buffers grow to the size they need before the count is taken.
    for (int i = 0; i < 40; ++i) step(), frame();

    const std::size_t before = *allocationCount();
    for (int i = 0; i < 100; ++i) step(), frame();
    EXPECT_EQ(*allocationCount(), before);
}
