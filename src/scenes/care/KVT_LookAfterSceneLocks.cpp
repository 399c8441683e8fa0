// Tools that are locked until a level, or until they are paid for.

#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "scenes/care/KVT_LookAfterScene.h"
#include "ui/DialogFrame.h"
#include "ui/UI_UnlockToolDialog.h"

using namespace engine;

// A level reached in the bedroom stores no unlock, but its tools are free while it is played.
void KVT_LookAfterScene::updateToolsStatus() {
    const int playLevel = gameShared().getCurrentPlayLevel();
    for (DeskTool& tool : tools_) {
        if (tool.isLocked() && tool.lock()->unlockLevel == playLevel) tool.unlock();
    }
}

bool KVT_LookAfterScene::onTouchBegan(const Touch& touch) {
    if (toolInUse_) return true;

    const Vec2 point = deskLayer_->convertToNodeSpace(touch.location);
    unlockDialogOpened_ = false;
    for (const DeskTool& tool : tools_) {
        if (tool.isLocked() && getMyNodeBoundingBox(tool.face()).contains(point)) {
            unlockDialogOpened_ = true;
            showUnlockDialog(tool.sprite(), tool.lock()->price);
            break;
        }
    }
    return true;
}

// Narrower than the picture, so that a finger meant for the neighbour opens no dialog.
Rect KVT_LookAfterScene::getMyNodeBoundingBox(const Node* node) {
    const Rect box = node->getBoundingBox();
    return {box.x + 0.3f * node->getWidth(), box.y, 0.5f * node->getWidth(), node->getHeight()};
}

void KVT_LookAfterScene::showUnlockDialog(RVTouchableSprite* tool, int price) {
    logLine("===== Unlock =====");
    auto* dialog = UI_UnlockToolDialog::create(tool, price, tool->getNeedUsedToolLevel());
    dialog->setToolPurchaseDelegate(this);
    openDialog(dialog, kDialogZ);
}

void KVT_LookAfterScene::changeLockToolsStatus(Node* tool) {
    DeskTool& bought = deskTool(tool->getTag());
    bought.unlock();
    bought.lock()->unlock();
}
