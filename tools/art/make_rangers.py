#!/usr/bin/env python3
"""Expands content/roster/heroes.xml into OUT_DIR/config/ranger.xml and OUT_DIR/server/relations.xml."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROSTER = Path(__file__).resolve().parents[2] / "content" / "roster" / "heroes.xml"
MAX_STARS = 5
GROWING = {1: "体力", 2: "物攻", 3: "法攻"}
SPEED = 4


def add(parent, tag, **attributes):
    return ET.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def numbers(text):
    return [int(word) for word in text.split()]


def by_id(roster, tag):
    return {int(row.get("id")): row for row in roster.findall(tag)}


class Hero:
    def __init__(self, roster, row):
        self.roster, self.row, self.id = roster, row, int(row.get("id"))
        self.profession = by_id(roster, "profession")[int(row.get("profession"))]
        self.quality = by_id(roster, "quality")[int(row.get("quality"))]
        self.awakenings = roster.findall("awakening")
        self.first_stars = int(self.quality.get("stars"))
        self.might = int(self.quality.get("might")) / 100

    def template_id(self, awake, stars):
        """0 past the last step. The long ids stay clear of item ids."""
        if awake > len(self.awakenings) or stars > MAX_STARS:
            return 0
        if (awake, stars) == (1, self.first_stars):
            return 100 + self.id
        return 100000 + 1000 * self.id + 100 * stars + awake

    def adaptability(self):
        grades = self.roster.find("adaptation").get("grades").split()
        return sum((grades.index(grade) + 1) << 4 * i for i, grade in enumerate(self.row.get("terrain")))

    def add_template(self, out, awake, stars):
        row, next_awake, next_star = self.row, self.template_id(awake + 1, stars), self.template_id(awake, stars + 1)
        shards = numbers(self.roster.find("stars").get("shards"))[stars - 1] if next_star else 0
        add(out, "rangertmpl", id=self.template_id(awake, stars), name=row.get("name"), sex=row.get("sex", 1), level=1,
            star=row.get("quality"), profession=row.get("profession"), sortid=self.id, country=row.get("country"),
            supertrickid=100 + self.id, headid=self.id, modelid=self.id, nearoffar=self.profession.get("melee"),
            adaptability=self.adaptability(), buffquality=row.get("quality"), awakenum=awake, awakenext=next_awake,
            awakeitem=awake if next_awake else 0, awakenumdesc=self.awakenings[awake - 1].get("desc", ""),
            rangerstar=stars, starnext=next_star, soulid=2000 + self.id, soulnum=shards, introduce=row.get("introduce"))

    def add_attributes(self, out, awake, stars):
        template = self.template_id(awake, stars)
        base = dict(map(int, pair.split(":")) for pair in self.profession.get("base").split())
        for attr in GROWING:
            base[attr] = round(base[attr] * self.might * int(self.awakenings[awake - 1].get("base")) / 100)
        base[SPEED] += int(self.row.get("speed"))
        add(out, "fightattr", id=template, **{f"attrid{attr}": value for attr, value in base.items()})

        star_gain = 1 + (stars - self.first_stars) * int(self.roster.find("stars").get("growth")) / 100
        for attr, growth in zip(GROWING, numbers(self.profession.get("grow"))):
            value = round(growth * self.might * star_gain)
            add(out, "grow", tmplid=template, attrid=attr, minvalue=value, maxvalue=value)

    def add_to(self, out):
        for awake, awakening in enumerate(self.awakenings, 1):
            for stars in range(self.first_stars, MAX_STARS + 1):
                self.add_template(out, awake, stars)
                self.add_attributes(out, awake, stars)
            if awakening.get("talent"):
                add(out, "talent", sortid=self.id, slot=1, awake=awake, kungfuid=200 + self.id)
        add(out, "soulshard", tmplid=100 + self.id, soulid=2000 + self.id, soulamount=self.quality.get("shards"),
            success=self.row.get("cry"), soultype=1)

    def add_training_compose(self, config):
        """The training model reads its own compose rows, at the top of the file."""
        add(config, "soulshard", tmplid=100 + self.id, cancompose=1, soulid=2000 + self.id,
            soulamount=self.quality.get("shards"), generalamount=self.quality.get("essence"),
            composeamount=self.quality.get("yield"))


def add_experience(roster, out):
    curve = {key: float(value) for key, value in roster.find("experience").items()}
    for star, quality in by_id(roster, "quality").items():
        table = add(out, "levelup", star=star)
        for gained in range(1, int(curve["levels"])):
            exp = curve["first"] + curve["linear"] * (gained - 1) + curve["square"] * (gained - 1) ** 2
            add(table, "leveluptmpl", level=gained + 1, exp=round(exp * int(quality.get("effort")) / 100))


def add_relations(roster, out, server):
    """The client gets the texts, the stand-in the conditions and effects."""
    names = {hero: row.get("name") for hero, row in by_id(roster, "hero").items()}
    lists = {hero: add(out, "rangerrelation", sortid=hero) for hero in names}
    for relation, row in enumerate(roster.findall("relation"), 1):
        heroes, attr, bonus = numbers(row.get("heroes")), int(row.get("attr")), int(row.get("bonus"))
        rule = add(server, "relation", id=relation, attr=attr, bonus=bonus)
        for hero in heroes:
            add(rule, "hero", sortid=hero)
            partners = "、".join(names[other] for other in heroes if other != hero)
            add(lists[hero], "skill", id=relation, name=row.get("name"), conddesc=f"与{partners}同在帐下",
                effdesc=f"{GROWING[attr]}提升{bonus / 10:g}%")


def write(root, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    ET.indent(root)
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)


def main(pack):
    roster = ET.parse(ROSTER).getroot()
    config, server = ET.Element("config"), ET.Element("relations")
    out = add(config, "ranger")
    add(out, "rangerconst", powerfunc=roster.get("powerfunc"), generalsoulid=roster.get("generalsoul"))
    training = roster.find("training")
    add(out, "formula", maxexpfunc=training.get("levelexp"), practiceexpfunc=training.get("yield"))
    for level, factor in enumerate([0] + numbers(roster.find("adaptation").get("factors"))):
        add(out, "adapt", value=level, adition=factor)
    add_experience(roster, out)
    for row in roster.findall("hero"):
        Hero(roster, row).add_to(out)
    add(config, "rangerconst", generalsoulid=roster.get("generalsoul"))
    for row in roster.findall("hero"):
        Hero(roster, row).add_training_compose(config)
    add_relations(roster, out, server)
    write(config, pack / "config" / "ranger.xml")
    write(server, pack / "server" / "relations.xml")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
