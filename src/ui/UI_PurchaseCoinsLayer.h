#pragma once

#include "kit/WZIAPScene.h"
#include "ui/Delegates.h"

/// The coin store, which offers coins for watching a video. While it is shown it is `gCurIAP`.
class UI_PurchaseCoinsLayer : public WZIAPScene {
public:
    /// The delegate may be null.
    static UI_PurchaseCoinsLayer* create(UI_PurchaseCoinsDelegate* delegate) {
        return engine::makeAndInit<UI_PurchaseCoinsLayer>(delegate);
    }
    explicit UI_PurchaseCoinsLayer(UI_PurchaseCoinsDelegate* delegate) : delegate_(delegate) {}
    bool init() override;

    void productPurchaseSucceeded(const char* productId) override;

    // No button of the store is bound to these three.
    void clickBuyCallback(std::string_view productId);
    void clickGetByMiniGameCallback();
    void setAllMenuItemEnable(bool enabled);

private:
    void clickGetByVideoCallback();
    void goBack();

    UI_PurchaseCoinsDelegate* delegate_;
    engine::MenuItem* closeItem_ = nullptr;
    engine::MenuItem* videoItem_ = nullptr;
};
