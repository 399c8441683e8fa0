#pragma once

#include "engine/widgets/Menu.h"
#include "prototypes/TryOutLayer.h"
#include "scenes/princess/KVT_Princess.h"

/// Shows the princess at any age with a menu of that age's conditions, and logs the states she goes through.
class HelloWorld : public TryOut<HelloWorld> {
public:
    bool init() override;

    /// Replaces the princess and the list of conditions by those of a display age.
    void createPrincess(int displayAge);

    void menuSelectAgeCallback(engine::Node* sender) { createPrincess(sender->getTag()); }
    /// The sender is an item of the list of conditions.
    void menuConditionCallback(engine::Node* sender);
    void testFunc(engine::Node*) {}

private:
    void addAgeMenu();
    void addConditionMenu(int displayAge);

    engine::Ref<KVT_Princess> princess_;
    engine::Ref<engine::Menu> conditionMenu_;
};
