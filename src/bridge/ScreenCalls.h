#pragma once

#include <string>

// What the bridge asks of the screens, which it cannot include. Defined in app/.

/// Does nothing while no scene is current.
void tellCurrentSceneOfPurchase(const std::string& productId);

void showVideoInvitation();
void removeVideoInvitation();
