/*
 * Pairs a count with copies of a few catalogue fields, so an entry stays usable after the
 * catalogue object it was made from is gone. Later changes to that object do not reach it.
 */
#pragma once

#include <string>
#include <utility>

#include "core/KVT_foodInfo.h"

/// A food that the player owns, and how many of it.
class KVT_HavefoodInfo {
public:
    /// The count starts at 0.
    static KVT_HavefoodInfo createWithFoodInfo(const KVT_foodInfo* food) {
        KVT_HavefoodInfo owned;
        // The food must not be null, as it is read at once. The count is left alone here, so the
        // caller sets it with setFoodNum.
        owned.setFoodId(food->getFoodId());
        owned.setFoodType(food->getTypeId());
        owned.setFoodName(food->getFoodName());
        owned.setToolIconImgName(food->getToolIconImgName());
        return owned;
    }

    int getFoodId() const { return foodId_; }
    int getFoodType() const { return foodType_; }
    int getFoodNum() const { return foodNum_; }
    const std::string& getToolIconImgName() const { return toolIconImgName_; }

    void setFoodId(int id) { foodId_ = id; }
    void setFoodType(int type) { foodType_ = type; }
    void setFoodName(std::string name) { foodName_ = std::move(name); }
    // Replaces the count; a caller that adds units has to pass the new total.
    void setFoodNum(int count) { foodNum_ = count; }
    void setToolIconImgName(std::string picture) { toolIconImgName_ = std::move(picture); }

private:
    int foodId_ = 0;
    int foodType_ = 0;
    std::string foodName_;
    int foodNum_ = 0;
    std::string toolIconImgName_;
};
