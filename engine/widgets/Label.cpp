/*
 * Stores the text and runs the subclass's `layOut` when `setText` brings a different one, not from
 * the constructor.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/NodeFacts.h"

namespace engine {

Label::Label(std::string_view text) : text_(text) {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::describe(NodeFacts& facts) const {
    facts.text = text_;
}

}  // namespace engine
