#pragma once

#include <vector>

/// One row of the level table.
class KVT_levelInfo {
public:
    static KVT_levelInfo create() { return {}; }

    /// Reads "levelInfo.plist"; element N - 1 describes level N. What an entry lacks is 0.
    static std::vector<KVT_levelInfo> getLevelInfoArry();

    /// The experience needed to leave the level.
    int getLevelUpJingYan() const { return levelUpJingYan_; }
    int getMaxFanLiang() const { return maxFanLiang_; }
    int getMaxKaiXinDu() const { return maxKaiXinDu_; }
    int getMaxTiLi() const { return maxTiLi_; }

    void setIndex(int level) { levelIndex_ = level; }
    void setLevelUpJingYan(int points) { levelUpJingYan_ = points; }
    void setMaxFanLiang(int points) { maxFanLiang_ = points; }
    void setMaxKaiXinDu(int points) { maxKaiXinDu_ = points; }
    void setMaxTiLi(int points) { maxTiLi_ = points; }

private:
    int levelIndex_ = 0;
    int levelUpJingYan_ = 0;
    int maxFanLiang_ = 0;
    int maxKaiXinDu_ = 0;
    int maxTiLi_ = 0;
};
