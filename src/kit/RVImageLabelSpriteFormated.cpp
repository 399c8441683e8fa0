#include "kit/RVImageLabelSpriteFormated.h"

#include <cstdlib>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// A text that does not begin with a number, the empty one included, is 0.
std::int64_t numberIn(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

}  // namespace

RVImageLabelSpriteFormated* RVImageLabelSpriteFormated::create(FileType fileType, Alignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    auto* label = make<RVImageLabelSpriteFormated>();
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void RVImageLabelSpriteFormated::setText(std::string_view text) {
    if (text == targetText_) return;
    targetText_ = text;
    displayString(text);
}

void RVImageLabelSpriteFormated::setText(std::string_view text, float seconds) {
    if (seconds == 0 || text == targetText_) return setText(text);
    stopActionByTag(tagAction);
    runAction(
        tagged(tagAction, RVImageLabelSpriteFromTo::create(seconds, numberIn(targetText_), numberIn(text))));
    targetText_ = text;
}

void RVImageLabelSpriteFormated::displayString(std::string_view text) {
    if (text != RVImageLabelSprite::getText()) RVImageLabelSprite::setText(text);
}

void RVImageLabelSpriteFromTo::update(float t) {
    const std::int64_t value = from_ + static_cast<std::int64_t>(static_cast<float>(to_ - from_) * t);
    static_cast<RVImageLabelSpriteFormated*>(getTarget())->displayString(std::to_string(value));
}
