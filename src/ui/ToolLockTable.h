#pragma once

#include <array>
#include <string_view>

/// A tool of the care room that is locked until a level, or until the player pays for it.
struct ToolLock {
    /// The tag of the tool's node.
    int tag;
    /// The stored flag. Players' saves rely on the spelling.
    std::string_view unlockKey;
    /// What the level-up dialog shows.
    std::string_view icon;
    int unlockLevel;
    /// The coins that free it before that level.
    int price;

    bool isUnlocked() const;
    /// Stores the flag, for good.
    void unlock() const;
};

inline constexpr std::array<ToolLock, 14> toolLockTable{{
    {101, "unlock_feng", "zg_xzl_powder_1.png", 2, 300},
    {103, "unlock_daqi", "zg_xzl_balloon.png", 2, 500},
    {202, "unlock_qiche", "zg_xzl_car.png", 4, 500},
    {203, "unlock_wawa", "zg_xzl_doll.png", 5, 700},
    {302, "unlock_yingyuehe", "zg_xzl_musicbox.png", 8, 800},
    {303, "unlock_daxiong", "zg_xzl_bear.png", 10, 1000},
    {402, "unlock_jita", "zg_xzl_guitar.png", 14, 1100},
    {403, "unlock_mofang", "zg_xzl_cube.png", 16, 1300},
    {502, "unlock_yanyao", "zg_xzl_drops.png", 20, 1500},
    {503, "unlock_suishengting", "zg_xzl_walkman.png", 21, 1800},
    {602, "unlock_fengpuu", "zg_xzl_puff_1.png", 24, 2000},
    {603, "unlock_diannao", "zg_xzl_computer.png", 25, 2300},
    {702, "unlock_kouhong", "zg_xzl_lipstick.png", 27, 2500},
    {703, "unlock_meibi", "zg_xzl_eyebrow.png", 28, 3000},
}};

/// Null for a tool that is never locked.
const ToolLock* findToolLock(int tag);
