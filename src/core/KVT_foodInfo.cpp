/*
 * Turns the food property list into a vector with one object for each entry. The caller owns the
 * result, and changes to it reach neither the file nor the vector of another call.
 */
#include "core/KVT_foodInfo.h"

#include "engine/storage/PropertyList.h"

std::vector<KVT_foodInfo> KVT_foodInfo::getFoodInfoArry() {
    const auto file = engine::PropertyList::load("food.plist");
    std::vector<KVT_foodInfo> foods;
    for (const auto& entry : file["foods"].items()) {
        // This reference holds only until the next emplace_back, which may move the elements, so
        // it must not be kept beyond one pass of the loop.
        KVT_foodInfo& food = foods.emplace_back(create());
        food.setFoodId(entry["foodId"].asInt());
        food.setFoodName(entry["foodName"].asString());
        food.setTypeId(entry["typeId"].asInt());
        food.setTypeName(entry["typeName"].asString());
        food.setIconImgName(entry["iconName"].asString());
        food.setFontImgName(entry["fontName"].asString());
        food.setToolIconImgName(entry["toolIconName"].asString());
        food.setSuppleFanLiang(entry["fanLiang"].asInt());
        food.setSuppleKaiXinDu(entry["kaiXinDu"].asInt());
        food.setNeedCoins(entry["coins"].asInt());
        food.setUnLockLevel(entry["unlockLevel"].asInt());
        food.setUnLockNowNeedCoins(entry["unlockNeedCoins"].asInt());
    }
    return foods;
}
