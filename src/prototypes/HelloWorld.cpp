/*
 * Builds a row of age buttons. A tap on one replaces the princess and the list of her conditions,
 * and a tap on a condition is passed on to her. She does not exist until an age is tapped, and the
 * list is built after her, so the callback of its items has a princess to work on.
 */
#include "prototypes/HelloWorld.h"

#include "bridge/NQAD.h"
#include "core/DesignSize.h"
#include "core/DisplayAge.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextLabel.h"
#include "prototypes/TestConditionNames.h"

using namespace engine;

bool HelloWorld::init() {
    NQAD::showAD(false);
    addAgeMenu();
    setTouchMode(TouchMode::Share);
    return true;
}

void HelloWorld::addAgeMenu() {
    auto* menu = addChild(Menu::create());
    for (const int age : kDisplayAges) {
        auto* item = LabelMenuItem::create(TextLabel::create(format("%02d", age), {.size = 32}),
                                           [this](MenuItem* sender) { menuSelectAgeCallback(sender); });
        // The age goes in as the tag, which menuSelectAgeCallback() reads back from the tapped
        // item.
        menu->addChild(item, 0, age);
    }
    menu->alignItemsHorizontally(20);
    menu->setPosition(windowSize().width / 2, windowSize().height - 40);
}

void HelloWorld::createPrincess(int displayAge) {
    removeChild(princess_);
    removeChild(conditionMenu_);

    princess_ = addChild(KVT_Princess::createForAge(displayAge, 0.8f));
    princess_->setPosition(kSizeDevice.width / 2, 20);
    princess_->setStateStartListener([](const std::string& state) { logLine("start: %s", state.c_str()); });
    princess_->setStateEndListener([](const std::string& state) { logLine("end: %s", state.c_str()); });
    // Both listeners are in place before this first condition, so the states it starts are logged
    // too.
    princess_->changeStateWithCondition("cond_start_animation");

    addConditionMenu(displayAge);
}

void HelloWorld::addConditionMenu(int displayAge) {
    conditionMenu_ = addChild(Menu::create());
    for (const std::string& condition : testConditionNames().at(displayAge)) {
        // The label doubles as the key: menuConditionCallback() reads the text back and passes it
        // on, so it must be the exact name of the condition.
        auto* label = TextLabel::create(condition, {.size = 32, .dimensions = {600, 32}});
        conditionMenu_->addChild(
            LabelMenuItem::create(label, [this](MenuItem* sender) { menuConditionCallback(sender); }));
    }
    conditionMenu_->alignItemsVertically(0);
    conditionMenu_->setPosition(310, kSizeDevice.height - 240);
}

void HelloWorld::menuConditionCallback(Node* sender) {
    const std::string& condition = static_cast<LabelMenuItem*>(sender)->getLabel()->getText();
    princess_->changeStateWithCondition(condition);
    logLine("%s", condition.c_str());
}
