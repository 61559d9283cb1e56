"""Who is in the troupe. One row dresses both a character's bust and its puppet; its number is head id and model id."""
from typing import NamedTuple

from troupe.dyes import (BLACK, BLUE, BROWN, CHALK, FLESH, GOLD, GREEN, GREY, INK, IRON, JADE, NAVY, OCHRE, ORANGE, PINK,
                         PURPLE, RED, SKY, TEAL, WHITE, WINE, YELLOW)


class Role(NamedTuple):
    name: str
    dress: str
    cloth: str
    trim: str
    hat: str
    face: str
    paint: str
    mark: str | None
    beard: str | None
    hair: str
    weapon: str
    extras: str = ""

    def has(self, extra):
        return extra in self.extras.split()


CAST = {
    1: Role("赵云", "armour", WHITE, BLUE, "helmet", "handsome", FLESH, "spear", None, INK, "spear", "flags"),
    2: Role("关羽", "armour", GREEN, RED, "helmet", "noble", RED, None, "long", INK, "glaive", "flags streamers"),
    3: Role("张飞", "armour", BLACK, RED, "helmet", "butterfly", CHALK, None, "bristling", INK, "serpent", "flags stout"),
    4: Role("貂蝉", "gown", PINK, PURPLE, "tresses", "lady", FLESH, "blossom", None, INK, "ribbon"),
    5: Role("刘备", "robe", RED, GOLD, "crown", "handsome", FLESH, "arch", "strands", INK, "swords", "streamers"),
    6: Role("诸葛亮", "robe", WHITE, NAVY, "scholar", "handsome", FLESH, "arch", "strands", INK, "feathers", "trigrams"),
    7: Role("黄忠", "armour", ORANGE, GREEN, "marshal", "handsome", FLESH, "arch", "full", CHALK, "bow", "flags"),
    8: Role("马超", "armour", WHITE, TEAL, "horned", "handsome", FLESH, "spear", None, INK, "spear", "flags streamers"),
    9: Role("曹操", "robe", WINE, GOLD, "minister", "cunning", CHALK, "dot", "full", INK, "sword"),
    10: Role("典韦", "armour", YELLOW, BLACK, "cap", "shattered", YELLOW, "halberd", "bristling", RED, "halberds", "stout"),
    11: Role("许褚", "armour", BROWN, ORANGE, "horned", "shattered", BLACK, "flame", "bristling", INK, "hammer", "stout"),
    12: Role("夏侯惇", "armour", BLUE, RED, "marshal", "tiled", BLUE, "flame", "bristling", RED, "sabre", "flags patch shield"),
    13: Role("夏侯渊", "armour", NAVY, SKY, "helmet", "shattered", CHALK, "spear", "full", INK, "bow", "flags"),
    14: Role("张辽", "armour", PURPLE, SKY, "marshal", "handsome", FLESH, "spear", "strands", INK, "axe", "flags"),
    15: Role("司马懿", "robe", BLACK, PURPLE, "scholar", "cunning", CHALK, "moon", "full", GREY, "feathers"),
    16: Role("孙权", "armour", GREEN, GOLD, "crown", "tiled", CHALK, "dot", "full", PURPLE, "sword", "shield"),
    17: Role("周瑜", "robe", WHITE, RED, "coronet", "handsome", FLESH, "arch", None, INK, "sword", "plumes"),
    18: Role("太史慈", "armour", TEAL, ORANGE, "helmet", "shattered", GREEN, "halberd", "bristling", RED, "bow", "flags"),
    19: Role("孙尚香", "armour", RED, JADE, "phoenix", "lady", FLESH, "dot", None, INK, "bow", "plumes flags"),
    20: Role("甘宁", "tunic", TEAL, RED, "cap", "tiled", JADE, "flame", None, RED, "sabres", "plumes"),
    21: Role("小乔", "gown", JADE, PINK, "buns", "lady", FLESH, None, None, INK, "fan"),
    22: Role("吕布", "armour", WINE, PINK, "coronet", "handsome", FLESH, "flame", None, INK, "halberd", "plumes flags"),
    23: Role("华佗", "robe", OCHRE, GREEN, "topknot", "handsome", FLESH, None, "strands", CHALK, "gourd"),
    24: Role("黄盖", "armour", OCHRE, WINE, "helmet", "veteran", RED, None, "full", CHALK, "whip", "flags shield"),
    31: Role("黄巾盾兵", "tunic", BROWN, YELLOW, "turban", "tiled", OCHRE, None, "stubble", INK, "sabre", "shield stout"),
    32: Role("黄巾刀兵", "tunic", WINE, YELLOW, "turban", "shattered", ORANGE, None, None, INK, "sabre"),
    33: Role("黄巾弓手", "tunic", GREEN, YELLOW, "turban", "clown", FLESH, None, "whiskers", INK, "bow"),
    34: Role("黄巾术士", "robe", NAVY, YELLOW, "turban", "cunning", SKY, "moon", "whiskers", INK, "banner", "trigrams"),
    35: Role("黄巾巫医", "robe", TEAL, YELLOW, "turban", "clown", FLESH, "dot", "strands", GREY, "gourd"),
    36: Role("西凉重甲", "armour", IRON, WINE, "fur", "tiled", IRON, None, "full", INK, "whip", "shield stout"),
    37: Role("西凉铁骑", "armour", BLACK, SKY, "fur", "shattered", PURPLE, None, "stubble", INK, "spear"),
    38: Role("西凉弩手", "tunic", IRON, ORANGE, "fur", "tiled", TEAL, None, "whiskers", INK, "crossbow"),
    39: Role("张角", "robe", YELLOW, BLACK, "topknot", "shattered", GOLD, "taiji", "long", GREY, "banner", "trigrams streamers"),
    40: Role("华雄", "armour", BLACK, ORANGE, "horned", "tiled", WINE, "flame", "bristling", INK, "glaive", "plumes flags stout"),
    41: Role("董卓", "robe", PURPLE, RED, "crown", "cunning", CHALK, "flame", "bristling", GREY, "hammer", "stout"),
    42: Role("袁绍", "armour", YELLOW, BLUE, "marshal", "handsome", FLESH, "arch", "full", INK, "sword", "flags streamers"),
}

PEDLAR = Role("货郎", "tunic", BLUE, OCHRE, "cap", "handsome", FLESH, None, "whiskers", INK, "gourd")
# The town's figures, by the model that carries each: who, doing what, facing which way (1 is right).
TOWNSFOLK = {
    1: (PEDLAR, "stroll", -1),
    2: (PEDLAR, "stroll", 1),
    3: (Role("门卫", "armour", RED, BLACK, "marshal", "handsome", FLESH, None, None, INK, "axe"), "watch", 1),
    4: (Role("舞姬", "gown", PINK, JADE, "buns", "lady", FLESH, None, None, INK, "fan"), "dance", -1),
}
