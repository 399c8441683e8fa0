/*
 * Builds a message card out of generated boxes and text labels. The constructor first adds up the
 * heights of the rows to size the card, then places them from the top down. A touch is accepted
 * wherever it lands, but only one that starts and ends on the button removes the card.
 */
#include "engine/desktop/MessageCard.h"

#include <algorithm>
#include <array>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TextLabel.h"

namespace engine {
namespace {

constexpr Color kInk{91, 42, 110};
constexpr Color kPaper{255, 250, 242};
constexpr Color kAccent{242, 89, 155};
constexpr Color kButton{63, 193, 131};
constexpr float kCardWidth = 520;
constexpr float kMargin = 36;
constexpr Size kButtonSize{220, 84};

/// A picture made on the spot, so that its corners are smooth and it needs no content.
Sprite* roundedBox(Size size, float radius, Color color) {
    Image image{{static_cast<int>(size.width), static_cast<int>(size.height)}};
    // How far a pixel's middle reaches into the corner zone along one axis, and 0 between the
    // corners. With a radius of 42, pixel 0 gives 41.5 and pixel 42 gives 0.
    const auto pastCorner = [radius](int pixel, int length) {
        return std::max(0.0f, radius - (std::min(pixel, length - 1 - pixel) + 0.5f));
    };
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            const Vec2 outwards{pastCorner(x, image.size.width), pastCorner(y, image.size.height)};
            // The edge fades over one pixel: with a radius of 42, a distance of 41.5 is fully
            // covered, 42 half and 42.5 not at all.
            const float cover = std::clamp(radius + 0.5f - outwards.length(), 0.0f, 1.0f);
            // Four equal bytes make white with its alpha multiplied in, which `setColor` can tint.
            image.pixels.insert(image.pixels.end(), 4, static_cast<std::uint8_t>(255 * cover));
        }
    }
    Sprite* box = Sprite::create(SpriteFrame::whole(make<Texture>(std::move(image), 1.0f)));
    box->setColor(color);
    return box;
}

Node* paragraph(const std::string& text, float size, Color color) {
    Node* label = TextLabel::create(
        text,
        {.size = size, .dimensions = {kCardWidth - 2 * kMargin, 0}, .alignment = TextAlignment::Center});
    label->setColor(color);
    return label;
}

}  // namespace

MessageCard::MessageCard(const std::string& text, const std::string& title)
    : ColorLayer(kInk, 150), button_(roundedBox(kButtonSize, kButtonSize.height / 2, kButton)) {
    setTouchMode(TouchMode::Swallow);
    setKeypadEnabled(true);
    button_->addChild(TextLabel::create("OK", {.size = 44}))->setPosition(kButtonSize.center());

    const std::array rows{paragraph(title, 48, kAccent), paragraph(text, 32, kInk), button_};
    float height = kMargin;
    // One margin lies above the first row and one below each row, so three rows add 4 * 36 = 144.
    for (const Node* row : rows) height += row->getHeight() + kMargin;

    const Vec2 center = getContentSize().center();
    // Added before the paper and 16 larger on each side, so it shows as a border. The radius grows
    // by the same 16, from 38 to 54, which keeps the border even round the corners.
    addChild(roundedBox({kCardWidth + 32, height + 32}, 54, kAccent))->setPosition(center);
    addChild(roundedBox({kCardWidth, height}, 38, kPaper))->setPosition(center);
    float top = center.y + height / 2 - kMargin;
    for (Node* row : rows) {
        // `top` is the upper edge of the next row, with y growing upwards, so the row's middle
        // lies half its height lower.
        addChild(row)->setPosition(center.x, top - row->getHeight() / 2);
        top -= row->getHeight() + kMargin;
    }
}

bool MessageCard::onTouchBegan(const Touch& touch) {
    if (button_->containsWorldPoint(touch.location)) button_->setScale(0.94f);
    return true;
}

void MessageCard::onTouchEnded(const Touch& touch) {
    // Back to full size before the test below, so that both points are measured against the button
    // as it was when the touch began.
    button_->setScale(1);
    if (button_->containsWorldPoint(touch.startLocation) && button_->containsWorldPoint(touch.location)) {
        // The card stays in memory to the end of the step, so it can remove itself inside its own
        // callback.
        removeFromParent();
    }
}

}  // namespace engine
