#include "engine/desktop/MessageCard.h"

#include <numbers>

#include "engine/render/DrawList.h"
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

class RoundedBox : public Node {
public:
    RoundedBox(Size size, float radius, Color color) {
        setContentSize(size);
        setAnchorPoint({0.5f, 0.5f});
        Node::setColor(color);

        constexpr int kSegments = 12;
        const std::array<Vec2, 4> centers{{{size.width - radius, size.height - radius},
                                           {radius, size.height - radius},
                                           {radius, radius},
                                           {size.width - radius, radius}}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= kSegments; ++i) {
                const float angle =
                    (corner + static_cast<float>(i) / kSegments) * std::numbers::pi_v<float> / 2;
                outline_.push_back(centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
            }
        }
        for (std::uint16_t i = 2; i < outline_.size(); ++i) {
            fan_.insert(fan_.end(), {0, static_cast<std::uint16_t>(i - 1), i});
        }
    }

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override {
        list.addTriangles(nullptr, toWorld, outline_, {}, fan_, color);
    }

private:
    std::vector<Vec2> outline_;
    std::vector<std::uint16_t> fan_;
};

Node* paragraph(const std::string& text, float size, Color color) {
    Node* label = TextLabel::create(
        text,
        {.size = size, .dimensions = {kCardWidth - 2 * kMargin, 0}, .alignment = TextAlignment::Center});
    label->setColor(color);
    return label;
}

}  // namespace

MessageCard::MessageCard(const std::string& text, const std::string& title)
    : ColorLayer(kInk, 150), button_(make<RoundedBox>(kButtonSize, kButtonSize.height / 2, kButton)) {
    setTouchMode(TouchMode::Swallow);
    setKeypadEnabled(true);
    button_->addChild(TextLabel::create("OK", {.size = 44}))->setPosition(kButtonSize.center());

    const std::array rows{paragraph(title, 48, kAccent), paragraph(text, 32, kInk), button_};
    float height = kMargin;
    for (const Node* row : rows) height += row->getHeight() + kMargin;

    const Vec2 center = getContentSize().center();
    addChild(make<RoundedBox>(Size{kCardWidth + 32, height + 32}, 54, kAccent))->setPosition(center);
    addChild(make<RoundedBox>(Size{kCardWidth, height}, 38, kPaper))->setPosition(center);
    float top = center.y + height / 2 - kMargin;
    for (Node* row : rows) {
        addChild(row)->setPosition(center.x, top - row->getHeight() / 2);
        top -= row->getHeight() + kMargin;
    }
}

bool MessageCard::onTouchBegan(const Touch& touch) {
    if (button_->containsWorldPoint(touch.location)) button_->setScale(0.94f);
    return true;
}

void MessageCard::onTouchEnded(const Touch& touch) {
    button_->setScale(1);
    if (button_->containsWorldPoint(touch.startLocation) && button_->containsWorldPoint(touch.location)) {
        removeFromParent();
    }
}

}  // namespace engine
