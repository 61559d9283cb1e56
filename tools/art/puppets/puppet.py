"""Cuts a role's pieces once and rivets them together in any pose."""
from brushwork.curves import arc, brush, comet, polyline, star
from brushwork.pen import glow, lighter, line, place, shape
from puppets import body, profiles
from puppets.hats import HATS, trailing
from puppets.leather import EDGE, LAMPLIGHT
from puppets.moves import MANNERS
from puppets.skeleton import heading, reach, turned
from puppets.weapons import WEAPONS, arrow, shield
from troupe.dyes import CHALK, GOLD

HEAD_SCALE = 1.1
POLE_GRIP = 42


def _at(point, turn, *pieces, scale=1):
    return place(*pieces, x=point.real, y=point.imag, turn=turn, scale=scale)


def _points(*points):
    return [(point.real, point.imag) for point in points]


class Puppet:
    def __init__(self, role):
        self.role = role
        self.weapon = WEAPONS[role.weapon]
        self.manner = MANNERS[self.weapon.manner]
        self.piece = {cut.__name__: cut(role) for cut in (
            body.torso, body.apron, body.skirt, body.thigh, body.shin, body.boot, body.upper_arm, body.forearm,
                                                          body.back_piece,
            profiles.face, profiles.beard)}
        self.hat = HATS[role.hat](role)
        self.held = self.weapon.draw(role)

    def draw(self, pose):
        """The puppet standing on the origin, about 225 tall."""
        def on_torso(point):
            return pose.hip + turned(point, pose.lean)

        chest = on_torso(-52j)
        far_shoulder, near_shoulder = on_torso(10 - 52j), on_torso(-8 - 52j)
        near_arm, hand = self._arm(near_shoulder, chest + pose.hand)
        is_two_handed = self.weapon.manner in ("thrust", "sweep")
        far_arm, off_hand = self._arm(far_shoulder,
                                      hand + turned(POLE_GRIP, pose.aim) if is_two_handed else chest + pose.off_hand)
        return "".join((
            place(body.ground_shadow(), x=pose.hip.real * 0.7),
            _at(on_torso(-14 - 44j), pose.lean * 0.6 - pose.sway * (0.4 if self.role.has("flags") else -0.9),
                self.piece["back_piece"]),
            far_arm, _at(off_hand, pose.off_aim, self.held if self.weapon.is_pair else "", body.fist()),
            self._legs(pose), _at(pose.hip, pose.lean, self.piece["torso"]),
                        _at(pose.hip, pose.sway * 0.7, self.piece["apron"]),
            self._head(on_torso(2 - 63j), pose), self._flash(pose, chest, hand, off_hand),
                        self._arms_borne(pose, hand, off_hand),
            _at(off_hand, pose.aim, body.fist()) if is_two_handed else "", near_arm, _at(hand, pose.aim, body.fist())))

    def _arm(self, shoulder, target):
        elbow, hand = reach(shoulder, target, body.UPPER_ARM, body.FOREARM, 1)
        return (_at(shoulder, heading(shoulder, elbow), self.piece["upper_arm"])
                + _at(elbow, heading(elbow, hand), self.piece["forearm"])), hand

    def _legs(self, pose):
        legs = panels = ""
        for root, foot in ((pose.hip + 6, pose.front_foot), (pose.hip - 5, pose.back_foot)):
            knee, ankle = reach(root, foot, body.THIGH, body.SHIN, -1)
            lift = min(1, max(0, -ankle.imag - 11) / 16)
            legs += _at(knee, heading(knee, ankle) - 90, self.piece["shin"]) + _at(ankle, 28 * lift, self.piece["boot"])
            if body.is_robed(self.role):
                slope = heading(root, (knee + 2 * ankle) / 3) - 90 + pose.sway * 0.3
                panels += place(self.piece["skirt"], x=root.real, y=root.imag, turn=slope,
                                scale_y=min(1, abs(ankle - root) / 66))
            else:
                panels += _at(root, heading(root, knee) - 90, self.piece["thigh"])
        return legs + panels

    def _head(self, neck, pose):
        tilt = pose.lean + pose.nod
        beard = _at(10 - 10j, pose.sway * 0.45 - tilt * 0.4, place(self.piece["beard"], x=-10, y=10))
        return _at(neck, tilt, trailing(self.role, pose.sway), self.piece["face"], beard, self.hat, scale=HEAD_SCALE)

    def _arms_borne(self, pose, hand, off_hand):
        if not self.weapon.string_tip:
            return ((_at(off_hand, pose.lean, shield(self.role)) if self.role.has("shield") else "")
                    + _at(hand, pose.aim, self.held))
        tip = complex(*self.weapon.string_tip)
        top, bottom = (off_hand + turned(end, pose.off_aim) for end in (tip.conjugate(), tip))
        is_drawn = pose.pull > 0.5
        string = line(polyline(_points(top, hand if is_drawn else top, bottom)), EDGE, 1.2)
        return (string + _at(off_hand, pose.off_aim, self.held, body.fist())
                + (_at(hand, heading(hand, off_hand), arrow()) if is_drawn else ""))

    def _flash(self, pose, chest, hand, off_hand):
        if pose.flash < 0.2:
            return ""
        manner, colour = self.weapon.manner, lighter(self.role.trim, 0.35)
        if manner in ("wave", "invoke"):
            light = glow(0, 0, 46, GOLD, 0.9) + shape(star(0, 0, 38, 4, 4), LAMPLIGHT)
            return _at(hand + turned(40 if manner == "wave" else 76, pose.aim), pose.aim, light, scale=pose.flash)
        if manner in ("thrust", "shoot"):
            streaks = [brush([(x, y), (x + 90, y / 3)], 6, fill, comet, opacity=pose.flash)
                       for x, y, fill in ((10, -16, colour), (24, 0, CHALK), (0, 16, colour))]
            return _at(off_hand, 0, *streaks)
        radius = abs(hand + turned(112 if manner == "sweep" else 68, pose.aim) - chest)
        trail = arc(radius, pose.aim - 85, pose.aim + 4, 6)
        return _at(chest, 0, brush(trail, 30, colour, comet, 3, opacity=0.65 * pose.flash),
                   brush(trail, 12, CHALK, comet, 3, opacity=pose.flash))
