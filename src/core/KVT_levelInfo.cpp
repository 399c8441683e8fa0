/*
 * Builds the level table from its property list, adding one row for each entry in file order.
 */
#include "core/KVT_levelInfo.h"

#include "engine/storage/PropertyList.h"

std::vector<KVT_levelInfo> KVT_levelInfo::getLevelInfoArry() {
    const auto file = engine::PropertyList::load("levelInfo.plist");
    std::vector<KVT_levelInfo> levels;
    for (const auto& entry : file["levels"].items()) {
        KVT_levelInfo& level = levels.emplace_back(create());
        // The number is stored but does not decide the row's place, so the file has to list levels
        // from 1 up without gaps.
        level.setIndex(entry["levelId"].asInt());
        level.setLevelUpJingYan(entry["levelUpJingYan"].asInt());
        level.setMaxFanLiang(entry["maxFanLiang"].asInt());
        level.setMaxKaiXinDu(entry["maxKaiXinDu"].asInt());
        level.setMaxTiLi(entry["maxTiLi"].asInt());
    }
    return levels;
}
