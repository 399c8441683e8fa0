#pragma once

#include <vector>

#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

/// A scroll view full of buttons, which tells a tap from a drag: once the content has moved by more than
/// 5 points under the finger, the guarded buttons are off until a touch ends. While all of the content fits,
/// it takes no touches.
class ButtonScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    /// While off, it cannot be dragged; its buttons work all the same.
    bool checkIfCanMove() const { return moveEnabled_; }
    void setMoveEnable(bool enabled) { moveEnabled_ = enabled; }

    /// Removes the view and brings the banner advertisement back.
    void removePopScrollView();

    // These do nothing.
    void scrollViewDidZoom(engine::ScrollView* /*view*/) {}
    void removeCallFunc() {}
    void setAllMenuEnable(bool /*enabled*/) {}
    void setAllMenuEnableWithoutIndex(bool /*enabled*/, int /*index*/) {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

protected:
    /// What the 5 points are measured from.
    enum class DragOrigin { TouchStart, PreviousMove };
    /// What happens when the content is pulled past an end.
    enum class Ends { Bounce, Stop };

    ButtonScrollView(engine::Size viewSize, engine::Node* container, DragOrigin dragOrigin, Ends ends);

    /// Lets it be dragged, forgets its buttons and makes it its own scroll delegate.
    void initScrollView();
    /// Replaces the content by an empty layer as wide as the window, with its top in view.
    void resetContent(float height);
    /// Every touch ends by enabling the guarded buttons, so leave out those that must stay off. Null is
    /// ignored.
    void guardButton(engine::MenuItem* button);

private:
    bool takesTouches() const { return scrollEnabled_ && moveEnabled_; }
    float topOffset() const { return getViewSize().height - getContainer()->getHeight(); }
    void setButtonsEnabled(bool enabled);

    std::vector<engine::Ref<engine::MenuItem>> buttons_;
    DragOrigin dragOrigin_;
    Ends ends_;
    float originOffset_ = 0;
    bool scrollEnabled_ = true;
    bool moveEnabled_ = true;
};
