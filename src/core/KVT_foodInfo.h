#pragma once

#include <string>
#include <utility>
#include <vector>

/// One food of the catalogue.
class KVT_foodInfo {
public:
    static KVT_foodInfo create() { return {}; }

    /// Reads "food.plist", in the order of the file. What an entry lacks is 0 or empty.
    static std::vector<KVT_foodInfo> getFoodInfoArry();

    /// The category times 10, plus the food's place in it from 1.
    int getFoodId() const { return foodId_; }
    const std::string& getFoodName() const { return foodName_; }
    /// 1 drinks, 2 fruit, 3 veggies, 4 meals, 5 sweets.
    int getTypeId() const { return typeId_; }
    /// The picture in the shop.
    const std::string& getIconImgName() const { return iconImgName_; }
    /// The picture of the name.
    const std::string& getFontImgName() const { return fontImgName_; }
    /// The picture on the plate.
    const std::string& getToolIconImgName() const { return toolIconImgName_; }
    /// Food-meter points for one unit.
    int getSuppleFanLiang() const { return suppleFanLiang_; }
    /// Happiness points for one unit.
    int getSuppleKaiXinDu() const { return suppleKaiXinDu_; }
    int getNeedCoins() const { return needCoins_; }
    /// The level from which it is on sale.
    int getUnLockLevel() const { return unLockLevel_; }
    /// The price of putting it on sale before that level.
    int getUnLockNowNeedCoins() const { return unLockNowNeedCoins_; }

    void setFoodId(int id) { foodId_ = id; }
    void setFoodName(std::string name) { foodName_ = std::move(name); }
    void setTypeId(int id) { typeId_ = id; }
    void setTypeName(std::string name) { typeName_ = std::move(name); }
    void setIconImgName(std::string picture) { iconImgName_ = std::move(picture); }
    void setFontImgName(std::string picture) { fontImgName_ = std::move(picture); }
    void setToolIconImgName(std::string picture) { toolIconImgName_ = std::move(picture); }
    void setSuppleFanLiang(int points) { suppleFanLiang_ = points; }
    void setSuppleKaiXinDu(int points) { suppleKaiXinDu_ = points; }
    void setNeedCoins(int coins) { needCoins_ = coins; }
    void setUnLockLevel(int level) { unLockLevel_ = level; }
    void setUnLockNowNeedCoins(int coins) { unLockNowNeedCoins_ = coins; }

private:
    int foodId_ = 0;
    std::string foodName_;
    int typeId_ = 0;
    std::string typeName_;
    std::string iconImgName_;
    std::string fontImgName_;
    std::string toolIconImgName_;
    int suppleFanLiang_ = 0;
    int suppleKaiXinDu_ = 0;
    int needCoins_ = 0;
    int unLockLevel_ = 0;
    int unLockNowNeedCoins_ = 0;
};
