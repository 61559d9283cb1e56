// The vocabulary of "config/buff.xml".
#pragma once

#include <cstdint>

namespace rules {

// The moments at which buffs fire and their effects run. A "big round" is a round; a "round" is one unit's action.
enum class BUFF_TRIG : int32_t {
    TRIG_RIGHTNOW = 1,
    TRIG_EXIT,  // Never raised: an effect's handler sees it when the effect is undone.
    TRIG_BEFORE_FIELD,
    TRIG_BEFORE_BIG_ROUND,
    TRIG_AFTER_BIG_ROUND,
    TRIG_BEFORE_ROUND,
    TRIG_AFTER_ROUND,
    TRIG_BEFORE_FIGHT,
    TRIG_AFTER_FIGHT,
    TRIG_BEFORE_HARM,
    TRIG_AFTER_HARM,
    TRIG_CORRECT_DAMAGE,
    TRIG_BEFOREHARM_PARRY,
    TRIG_AFTERHARM_ACCURATE,
    TRIG_AFTERHARM_DODGE,
    TRIG_AFTERHARM_CRITICAL,
    TRIG_KILL,
    TRIG_DEAD,
};

// The kinds of an effect's condition rows.
enum class EFFECT_PARAMTYPE : int32_t {
    TYPE_ATTACK_STRATEGY = 1,
    TYPE_BOOK_ACTION,
    TYPE_BUFF_ID,
    TYPE_CAN_BEATTACK,
    TYPE_COMBAT_TYPE,
    TYPE_HARM_OR_TREAT,
    TYPE_LEFT_HP,
    TYPE_ROLE,
    TYPE_SELF_HP_VALUE,
    TYPE_TYPE_PROF,
};

// The effect types.
enum class BUFFDEFINES : int32_t {
    buff_eff_modify_attr_by_type = 0,
    buff_eff_modify_enemys_attr_by_type = 1,
    buff_eff_field_adapt = 3,
    buff_eff_normal_serie = 10,
    buff_eff_kungfu_serie = 11,
    buff_eff_damage_correct_to_enemys_by_type = 20,
    buff_eff_damage_correct_to_enemys_by_pos = 21,
    buff_eff_bounce_harm = 23,
    buff_eff_damage_floating_correct_to_enemys_by_type = 24,
    buff_eff_add_damage_to_back_enemys = 25,
    buff_eff_kungfu_damage_correct = 26,
    buff_eff_correct_by_selfhp = 27,
    buff_eff_append_damage_by_attr_by_type = 31,
    buff_eff_damage_correct_self = 40,
    buff_eff_avoid_damage_by_attr = 41,
    buff_eff_compensate_hp = 50,
    buff_eff_revive = 51,
    buff_eff_hpbymax = 52,
    buff_eff_modify_enemys_hp = 53,
    buff_eff_hpbyattr = 54,
    buff_eff_removebuff = 60,
    buff_eff_add_friends_buff = 63,
    buff_eff_add_enemy = 64,
    buff_eff_add_friend = 65,
    buff_eff_change_rate = 66,
    buff_eff_modify_super_cost = 80,
    buff_eff_modify_super = 81,
    buff_eff_stop_cure = 91,
    buff_eff_stop_super = 92,
    buff_eff_stop_action = 93,
};

// OPER_PERCENT is per mille, whatever its name says.
enum class EFFECTTMPL_OPER : int32_t { OPER_ABS = 1, OPER_PERCENT = 2 };

// A repeated buff keeps the higher level, or its values add up.
enum class BUFFTMPL_STACKTYPE : int32_t { TYPE_LEVEL = 1, TYPE_VALUE = 2 };

enum class BUFFTMPL_TYPE : int32_t { TYPE_BUFF = 0x1, TYPE_DEBUFF = 0x2, TYPE_RESISTACNE = 0x4 };

enum class BUFF_OWNERTYPE : int32_t { TYPE_RANGER = 1, TYPE_MONSTER = 2 };

// The columns of `mutualeffect` rows, which only the server reads.
enum class MUTUALTMPL_TYPE : int32_t { TYPE_ANTI = 1, TYPE_EFFECT = 2, TYPE_ROUND = 3 };
enum class MUTUALTMPL_TRIG : int32_t { TRIG_BEFORECAST = 1, TRIG_AFTERCAST = 2, TRIG_BEFOREEFFECT = 3 };
enum class MUTUALTMPL_SOT : int32_t { SOT_SOURCE = 1, SOT_TARGET = 2 };

}  // namespace rules
