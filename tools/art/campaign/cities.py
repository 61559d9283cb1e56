"""How each city looks: its season and hour, its country, and the landmark of each of its stages."""
from dataclasses import dataclass

from campaign.landmarks import (altar, ambush, broken_bridge, burning_camp, burning_fleet, burning_granaries, camp, citadel, fleet, flooded_gate, garden,
                                gate, granaries, hall, mountain_pass, orchard, ring, summit, watchtowers)

YELLOW, CRIMSON, PURPLE, BLUE = "#e2b12c", "#b8372a", "#6a3f80", "#3b628f"


@dataclass
class City:
    inscription: str
    country: str  # plain, mountains, forest or river
    sky: str
    haze: str
    hills: str
    ground: str
    leaves: str
    banners: str
    landmarks: tuple
    emblem: int = -1  # the landmark that its card shows
    sun: str = "#e0704a"
    weather: str = ""  # a particle file in view/chapter/


CITIES = {
    1: City("桃园春晓", "plain", "#f0cdbb", "#f5ead3", "#6f9c84", "#c3cf94", "#eba9a9", YELLOW, (orchard, camp), 0, weather="petals"),
    2: City("黄天蔽野", "plain", "#dbb76a", "#f1e2b8", "#8f8552", "#d6bd74", "#d9a636", YELLOW, (gate, burning_camp, altar), weather="leaves"),
    3: City("雄关晓月", "mountains", "#9fb4c6", "#e6e8df", "#56788a", "#b3c0ae", "#5c8a70", PURPLE, (altar, granaries, mountain_pass), sun="#fbf3d6"),
    4: City("虎牢残照", "mountains", "#e2946a", "#f3dcb8", "#8a5a44", "#d4b383", "#c8502c", CRIMSON, (camp, watchtowers, ambush, mountain_pass), weather="leaves"),
    5: City("北邙烟树", "forest", "#c3a9b4", "#eee2d0", "#566f62", "#b2bb90", "#5c8a58", PURPLE, (ambush, burning_camp, garden, citadel), weather="embers"),
    6: City("泗水寒雪", "river", "#93a7b6", "#eef1ee", "#66808f", "#dde5e4", "#d8e2e6", CRIMSON, (camp, watchtowers, ambush, flooded_gate, citadel), 3, "#fbf6e6", "snow"),
    7: City("长河落日", "plain", "#e6a45e", "#f4e0b4", "#9a7650", "#d9bb80", "#8f9a4e", BLUE, (gate, camp, watchtowers, burning_granaries, citadel), 3, weather="embers"),
    8: City("赤壁东风", "river", "#8c3b3a", "#eec9a0", "#8f4030", "#cfa070", "#a8402c", CRIMSON, (hall, fleet, altar, burning_fleet, ambush), 3, "#ffe9b8", "embers"),
    101: City("当阳秋色", "forest", "#d8bd98", "#f2e4c8", "#7c6e58", "#cdbb86", "#cc5a30", BLUE, (burning_camp, watchtowers, broken_bridge), weather="leaves"),
    102: City("汉中叠翠", "mountains", "#b4d2c2", "#eaeedb", "#2f7466", "#a9c497", "#4c8a5c", BLUE, (granaries, camp, summit)),
    201: City("群英雅集", "forest", "#cdb6d6", "#f3e8dc", "#6d7f9c", "#bfcb9e", "#e9a3b8", CRIMSON, (garden, hall, ring), weather="petals"),
}
