#pragma once

#include "core/KVT_HavefoodInfo.h"
#include "engine/widgets/MenuItem.h"

/// A plate with one kind of food and a badge that counts it. Its tag is the food's id.
class FoodPlate : public engine::Sprite {
public:
    static constexpr char kPicture[] = "cf_tool_pz.png";

    static FoodPlate* create(const KVT_HavefoodInfo& food, engine::MenuItem::Callback tapped) {
        return engine::make<FoodPlate>(food, std::move(tapped));
    }
    FoodPlate(const KVT_HavefoodInfo& food, engine::MenuItem::Callback tapped);

    /// Puts on a fresh badge.
    void initFoodsNumber(int count);

private:
    engine::Ref<engine::Node> food_;
};
