/*
 * Sets one tool on the desk with its optional box and lock. The sprite's needed level doubles as
 * the locked flag, and the lock mark hangs on face(), so that it shows even while a boxed tool is
 * transparent.
 */
#include "scenes/care/DeskTool.h"

#include <string>

#include "kit/Stagecraft.h"

using namespace engine;

DeskTool::DeskTool(const CareTool& row, Node& desk, RVTouchableSpriteDelegate& delegate)
    : row_(&row),
      lock_(findToolLock(row.tag)),
      sprite_(RVTouchableSprite::create(row.picture)),
      home_{desk.getWidth() * row.place.x, row.place.y} {
    if (row.heldByTop) {
        sprite_->setAnchorPoint({0.5f, 1});
        // Makes up for the anchor at the top edge: at scale 1, a height of 80 and a y of 120 give
        // 160, which keeps the centre at 120.
        home_.y += sprite_->getHeight() / 2;
    }
    if (row.box.full) {
        box_ = addSprite(&desk, row.box.full, home_);
        box_->setScale(0.8f);
    }
    desk.addChild(sprite_, 0, row.tag);
    sprite_->setDelegate(&delegate);
    sprite_->setPosition(home_);
    sprite_->setScale(row.place.scale);
    setOutOfBox(false);

    if (!lock_) return;
    const auto [width, height] = sprite_->getContentSize();
    // With the default grip, a picture 100 wide can be grabbed from 30 to 90.
    sprite_->setRect({row.grip.left * width, 0, row.grip.width * width, height});
    if (!lock_->isUnlocked()) putLockOn();
}

Node* DeskTool::face() const {
    return box_ ? box_.get() : sprite_.get();
}

void DeskTool::putLockOn() {
    sprite_->setTouchEnabled(false);
    sprite_->setNeedUsedToolLevel(lock_->unlockLevel);

    auto* star = addSprite(face(), "kvt_ui_djstar.png", pointIn(face(), 0.8f, 0.3f));
    addLabel(star, std::to_string(lock_->unlockLevel), "bmfonts/fnt.fnt", star->getContentSize().center())
        ->setScale(0.95f);
}

void DeskTool::unlock() {
    sprite_->setTouchEnabled(true);
    sprite_->setNeedUsedToolLevel(kFree);
    // Takes the star and its label away, along with anything else attached to face().
    face()->removeAllChildren();
}

void DeskTool::setOutOfBox(bool out) {
    if (!box_) return;
    box_->setPicture(out ? row_->box.empty : row_->box.full);
    sprite_->setOpacity(out ? 255 : 0);
}
