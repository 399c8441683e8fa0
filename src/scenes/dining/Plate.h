#pragma once

#include "core/KVT_HavefoodInfo.h"
#include "engine/scene/Sprite.h"

/// A plate with one kind of food and a badge that counts it. Its tag is the food's id.
class Plate : public engine::Sprite {
public:
    static constexpr char kPicture[] = "cf_tool_pz.png";

    static Plate* create(const KVT_HavefoodInfo& food) { return engine::make<Plate>(food); }
    explicit Plate(const KVT_HavefoodInfo& food);

    /// Puts on a fresh badge.
    void initFoodsNumber(int count);

private:
    engine::Ref<engine::Node> food_;
};
