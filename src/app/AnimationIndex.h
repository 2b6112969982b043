// The animations that the code plays: clips of the interface by name, and the fighter's by the hash of the name.
#pragma once

#include <array>

#include "framework/anim/AnimationHash.h"

namespace AnimationIndex {

// The interface clips are kept as text, so a clip is found by the quoted name and not by the
// constant's: AnimNotEnougtKi stands for "AnimNotEnoughKiBar". A constant can be renamed freely,
// but its text has to match the asset.
inline constexpr const char* AnimFullKi = "AnimFullKiBar";
inline constexpr const char* AnimNotFullKi = "AnimNotFullKiBar";
inline constexpr const char* AnimNotEnougtKi = "AnimNotEnoughKiBar";
inline constexpr const char* AnimNotEnougtKiBG = "AnimNotEnoughKiBarBG";
inline constexpr const char* AnimHPAlert = "AnimRed_HP";
inline constexpr const char* AnimHPAlertNormal = "AnimRed_HP_Normal";
inline constexpr const char* AnimYellowOutlineSpecialOffer = "AnimYellow_Outline_Special_Offer";
inline constexpr const char* AnimPlusKI = "PlusKI";
inline constexpr const char* AnimX2DMG = "vfx_x2_damage";
inline constexpr const char* AnimUIScale = "AnimButtonScale";
inline constexpr const char* AnimUIScaleNormal = "AnimButtonScaleNormal";
inline constexpr const char* AnimSpecialRewadItem = "AnimSpecialRewadItem";
inline constexpr const char* AnimSpecialRewadItemNormal = "AnimSpecialRewadItemNormal";

// INTRO, IDLE, PREPARE and TRANSFORM hash the same text, so their values are equal, and comparing
// the playing animation with one of them cannot tell the four states apart.
inline constexpr auto INTRO = AnimationHash("basic_anim/idle");
inline constexpr auto IDLE = AnimationHash("basic_anim/idle");
inline constexpr auto PREPARE = AnimationHash("basic_anim/idle");
inline constexpr auto TRANSFORM = AnimationHash("basic_anim/idle");
inline constexpr auto BLOCK_STANDING = AnimationHash("basic_anim/guard");
inline constexpr auto BLOCK_ON_HIT = AnimationHash("basic_anim/guard_success");
inline constexpr auto COUNTER = AnimationHash("attack_basic/counter");
inline constexpr auto COUNTER_PREPARE = AnimationHash("attack_basic/counter_prepare");
inline constexpr auto CHARGE = AnimationHash("basic_anim/charge");
inline constexpr auto MOVE_FORWARD = AnimationHash("basic_anim/run");
inline constexpr auto SUPER_ATK_DASH = AnimationHash("basic_anim/run");
inline constexpr auto MOVE_BACK = AnimationHash("basic_anim/run_back");
inline constexpr auto JUMP = AnimationHash("basic_anim/jump");
inline constexpr auto NORMAL_SKILL_0 = AnimationHash("fireball_attack_01");
inline constexpr auto NORMAL_SKILL_1 = AnimationHash("fireball_attack_02");
// The length comes from the initialisers, two here. Code that picks from such a list should go by
// its size, because adding a clip changes both the length and the type.
inline constexpr std::array HIT_NORMAL_0{AnimationHash("basic_anim/hit_01"), AnimationHash("basic_anim/hit_02")};
// The second entry is the clip that DEAD uses too, so seeing it does not by itself mean that the
// fighter has died.
inline constexpr std::array HIT_HARD{AnimationHash("basic_anim/hit_knock"), AnimationHash("basic_anim/die")};
inline constexpr auto DEAD = AnimationHash("basic_anim/die");
// Alone among the fighter's clips, this one is text and not a hash, so its type differs from its
// neighbours'.
inline constexpr const char* STUN = "basic_anim/stun";
inline constexpr auto TELEPORT_HIDE = AnimationHash("basic_anim/teleport_in");
inline constexpr auto TELEPORT_SHOW = AnimationHash("basic_anim/teleport_out");
inline constexpr auto TELEPORT_ATK_FORWARD = AnimationHash("attack_basic/attack_basic_02");
inline constexpr auto TELEPORT_ATK_BACK = AnimationHash("attack_basic/basic_attack_03");
// Both entries name one clip, so index 0 and index 1 give the same animation.
inline constexpr std::array COMBO{AnimationHash("attack_basic/attack_combo"),
                                  AnimationHash("attack_basic/attack_combo")};
inline constexpr std::array ATK_COMBO_PUNCH{AnimationHash("attack_basic/attack_basic_01"),
                                            AnimationHash("attack_basic/attack_basic_03")};
// A list of one, so 0 is its only valid index. TELEPORT_ATK_FORWARD uses the same clip.
inline constexpr std::array ATK_COMBO_KICK{AnimationHash("attack_basic/attack_basic_02")};
inline constexpr std::array ATK_COMBO_FINAL{AnimationHash("attack_basic/attack_basic_04")};

}  // namespace AnimationIndex
