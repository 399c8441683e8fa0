/*
 * Keeps the enabled and selected flags of a pressable item and has `showState` bring its look in
 * line with them. Picture items keep up to three sprites as children and make one visible at a
 * time; text items scale their label.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/scene/NodeFacts.h"

namespace engine {
namespace {

constexpr Color kHeldShade{222, 208, 222};

}  // namespace

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    // A copy, so that the callback may replace itself.
    const Callback callback = callback_;
    if (enabled_) callback(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling also ends the selection. The call is made even if that flag stays the same,
    // because `showState` must run for the enabled flag too.
    setSelected(selected_ && enabled);
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void MenuItem::describe(NodeFacts& facts) const {
    facts.enabled = enabled_;
}

ImageMenuItem::ImageMenuItem(std::string_view normal, std::string_view selected, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalPicture(normal);
    setSelectedPicture(selected);
}

void ImageMenuItem::setNormalPicture(std::string_view file) {
    replace(normalImage_, file);
    // Read after `replace`, since the size comes from the new picture.
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size{});
}

void ImageMenuItem::setPicture(std::string_view file) {
    setNormalPicture(file);
    setSelectedPicture(file);
}

void ImageMenuItem::replace(Ref<Sprite>& image, std::string_view file) {
    if (file.empty()) {
        // The member is emptied first, while the temporary keeps the sprite alive until the call
        // is over.
        removeChild(std::exchange(image, nullptr));
    } else if (image) {
        image->setPicture(file);
    } else {
        image = addChild(Sprite::create(file));
        // Puts the picture's corner on the item's own, so that the normal one covers the item
        // exactly.
        image->setAnchorPoint({0, 0});
    }
    // The constructor comes through here too, before a subclass's override could be reached; the
    // qualified name makes every call behave alike.
    ImageMenuItem::showState();
}

void ImageMenuItem::showState() {
    const Sprite* wanted = !isEnabled() ? disabledImage_ : isSelected() ? selectedImage_ : normalImage_;
    if (!wanted) wanted = normalImage_;
    for (Sprite* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image) image->setVisible(image == wanted);
    }
    if (normalImage_ && selectedImage_) {
        // White undoes the shade once the two pictures differ again, as after a later
        // `setSelectedPicture`.
        selectedImage_->setColor(selectedImage_->getTexture() == normalImage_->getTexture() ? kHeldShade
                                                                                            : kWhite);
    }
}

bool ImageMenuItem::passesColorTo(const Node& child) const {
    return &child == normalImage_ || &child == selectedImage_ || &child == disabledImage_;
}

void ImageMenuItem::describe(NodeFacts& facts) const {
    MenuItem::describe(facts);
    if (normalImage_) normalImage_->describe(facts);
}

LabelMenuItem::LabelMenuItem(Label* label, Callback callback) : MenuItem(std::move(callback)), label_(label) {
    setContentSize(label->getContentSize());
    // The size must be set by now, as the centre is worked out from it. The label is anchored at
    // its own centre, so it fills the item and swells evenly.
    addChild(label)->setPosition(getContentSize().center());
}

void LabelMenuItem::describe(NodeFacts& facts) const {
    MenuItem::describe(facts);
    label_->describe(facts);
}

}  // namespace engine
