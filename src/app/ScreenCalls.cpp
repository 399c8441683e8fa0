/*
 * Passes purchases and video invitations on to the screens; without a `gCurIAP` the news of a
 * purchase goes no further.
 */
#include "bridge/ScreenCalls.h"

#include "kit/WZAutoWarnVideo.h"
#include "kit/WZIAPScene.h"

void tellCurrentSceneOfPurchase(const std::string& productId) {
    if (gCurIAP) gCurIAP->productPurchaseSucceeded(productId.c_str());
}

void showVideoInvitation() {
    WZAutoWarnVideo::getInstance()->showWarnVideo();
}

void removeVideoInvitation() {
    WZAutoWarnVideo::getInstance()->removeWarn();
}
