#pragma once

#include <optional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A camera. Run on a world node, it moves that node so that `followed`, which stands in it, stays at a
/// fixed point of the window: the centre, unless changed. With a world rectangle the window never looks
/// beyond it; along an axis where the window is the larger, the world is centred. It never ends.
class Follow : public Action {
public:
    explicit Follow(Node* followed, std::optional<Rect> world = std::nullopt);

    void setFixedPoint(Vec2 point) { fixedPoint_ = point; }

    /// Places the world node; runs every step. Override it to move other things along.
    virtual void step();

    void seek(Ticks) final { step(); }

protected:
    /// Where the world node belongs now.
    Vec2 worldPosition() const;
    /// True when the window shows all of the world rectangle, so that there is nowhere to go.
    bool isWorldFullyCovered() const;

private:
    Ref<Node> followed_;
    std::optional<Rect> world_;
    Size window_;
    Vec2 fixedPoint_;
};

}  // namespace engine
