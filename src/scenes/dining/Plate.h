#pragma once

#include "core/KVT_HavefoodInfo.h"
#include "engine/widgets/MenuItem.h"

/// A plate with one kind of food and a badge that counts it. Its tag is the food's id.
class Plate : public engine::Sprite {
public:
    static constexpr char kPicture[] = "cf_tool_pz.png";

    static Plate* create(const KVT_HavefoodInfo& food, engine::MenuItem::Callback tapped) {
        return engine::make<Plate>(food, std::move(tapped));
    }
    Plate(const KVT_HavefoodInfo& food, engine::MenuItem::Callback tapped);

    /// Puts on a fresh badge.
    void initFoodsNumber(int count);

private:
    engine::Ref<engine::Node> food_;
};
