#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameDelegates.h"

/// Offers to unlock something for gems, or to play a game. No screen opens it.
class MiniGamePurchasePopLayer : public engine::Layer {
public:
    /// To be added to a scene. The delegate hears of a purchase once the gems are spent.
    static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create() { return engine::makeAndInit<MiniGamePurchasePopLayer>(); }

    bool init() override;

    void closeCallback() { close(); }
    void playCallback();
    void unlockCallback();

private:
    void initInfo();
    void addFigures(engine::Node* panel) const;
    void addButtons(engine::Node* panel);
    void close();

    engine::Ref<engine::Node> popLayer_;
    MiniGamePurchaseFinishedDelegate* delegate_ = nullptr;
    int price_ = 0;
    int gems_ = 0;
};
