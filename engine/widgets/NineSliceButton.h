#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A button that needs no menu and can have any size: the middle third of its picture stretches. It starts
/// at the picture's size, anchored at its centre, and fires when the finger is lifted inside it.
class NineSliceButton : public Node {
public:
    static NineSliceButton* create(std::string_view normal, std::string_view highlighted,
                                   std::function<void()> tapped) {
        return make<NineSliceButton>(normal, highlighted, std::move(tapped));
    }
    NineSliceButton(std::string_view normal, std::string_view highlighted, std::function<void()> tapped);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { held_ = containsWorldPoint(touch.location); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { held_ = false; }

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
    void describe(NodeFacts& facts) const override;

private:
    Ref<Texture> normal_;
    Ref<Texture> highlighted_;
    std::function<void()> tapped_;
    bool held_ = false;
};

}  // namespace engine
