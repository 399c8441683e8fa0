#pragma once

#include <string_view>

/// The names of the game's notifications. None has a payload.
namespace notification {

inline constexpr std::string_view kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";
inline constexpr std::string_view kJingYanChanged = "NOTIFICATION_JINGYAN_NUM_CHANGE";
/// An energy tablet was bought. The status bar fills the meter.
inline constexpr std::string_view kFillFullTiLi = "NOTIFICATION_FILLFULL_TILI";
/// A potion was bought. The status bar empties the food meter.
inline constexpr std::string_view kResetFanLiang = "NOTIFICATION_RESET_FANLIANG";
/// The game is back from the background.
inline constexpr std::string_view kRefreshData = "NOTIFICATION_PRINCESS_REFRESH_DATA";
/// A mini-game has left winnings that will raise the level.
inline constexpr std::string_view kLevelUpInMiniGame = "LEVELUP_IN_MINIGAME";
inline constexpr std::string_view kCloseBuyFoodScene = "NOTIFICATION_CLOSE_BUYFOOD_SCENE";
/// The portal's shortcut has been added.
inline constexpr std::string_view kHideAddShortcutMenu = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";

}  // namespace notification
