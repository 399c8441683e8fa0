#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// The desktop's message box: a card over the dimmed window, until its OK or the back key is pressed. It is
/// drawn in the window so that it never holds up the frame loop.
class MessageCard : public ColorLayer {
public:
    MessageCard(const std::string& text, const std::string& title);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { button_->setScale(1); }
    void onKeyPressed(KeyCode) override { removeFromParent(); }

private:
    Node* button_;
};

}  // namespace engine
