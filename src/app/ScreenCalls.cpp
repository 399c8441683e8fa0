#include "bridge/ScreenCalls.h"

void tellCurrentSceneOfPurchase(const std::string&) {}

void showVideoInvitation() {}

void removeVideoInvitation() {}
