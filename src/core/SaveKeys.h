#pragma once

#include <string>

#include "engine/base/Log.h"

/// Where the two game services keep their values. Players' saves rely on the spelling.
namespace savekey {

inline constexpr char kLevel[] = "CURRENT_LEVEL";
inline constexpr char kJingYan[] = "CURRENT_JINGYAN";
inline constexpr char kCoins[] = "My_Coins";
inline constexpr char kMiniGameCoins[] = "CURRENT_MINI_GETCOINS";
inline constexpr char kPlayLevel[] = "LEVEL_CURRENT_PLAY";
inline constexpr char kLevelHeadIn[] = "LEVEL_INDEX_HEAD_IN";

inline constexpr char kFanLiang[] = "CURRENT_FANLIANG";
inline constexpr char kKaiXinDu[] = "CURRENT_KAIXINDU";
inline constexpr char kTiLi[] = "CURRENT_TILI";

/// When each meter was last brought up to date, in seconds since the epoch.
inline constexpr char kFanLiangTime[] = "CONSUME_FANLIANG_PRE_SAVE_TIME";
inline constexpr char kKaiXinDuTime[] = "CONSUME_KAIXINDU_PRE_SAVE_TIME";
inline constexpr char kTiLiTime[] = "CONSUME_TILI_PRE_SAVE_TIME";

/// True while something is paid for or won, and not yet given.
inline constexpr char kTiLiRefillOwed[] = "OWED_TILI_REFILL";
inline constexpr char kFanLiangResetOwed[] = "OWED_FANLIANG_RESET";
inline constexpr char kMiniGameCoinsOwed[] = "OWED_MINI_GETCOINS";

inline std::string foodCount(int foodId) {
    return engine::format("FOOD_%d_BUY_NUM", foodId);
}

inline std::string foodUnlocked(int foodId) {
    return engine::format("FOOD_%d_UNLCOK_BYCOINS", foodId);
}

}  // namespace savekey
