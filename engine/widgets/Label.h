#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// A text, anchored at its centre and as large as the text is. It is tinted and faded like a sprite.
class Label : public Node {
public:
    const std::string& getText() const { return text_; }
    /// Setting the text that is shown already costs nothing.
    void setText(std::string_view text);

    void describe(NodeFacts& facts) const override;

protected:
    explicit Label(std::string_view text);

    /// Works out the picture and the content size for the text.
    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
