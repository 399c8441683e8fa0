#include "kit/WZKeyPadScence.h"

#include "bridge/NQJni.h"

bool WZKeyPadScence::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void WZKeyPadScence::onKeyPressed(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) showExitConfirmDlgJNI();
}
