"""Writes a generator's files into the content pack."""
import argparse
from pathlib import Path
from xml.sax.saxutils import quoteattr


class Pack:
    def __init__(self, description):
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("out_dir", type=Path, help="the root of the content pack")
        self.root = parser.parse_args().out_dir

    def write(self, path, content):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(content.encode() if isinstance(content, str) else content)


def element(tag, children=(), /, **attributes):
    opening = tag + "".join(f" {name}={quoteattr(str(value))}" for name, value in attributes.items())
    inner = "".join("  " + row for child in children for row in child.splitlines(keepends=True))
    return f"<{opening}>\n{inner}</{tag}>\n" if inner else f"<{opening}/>\n"


class Sheet:
    """The animation file of one folder; a picture that several steps show is stored once."""

    def __init__(self, pack, folder):
        self.pack, self.folder = pack, folder
        self.paths = {}
        self.entries = []

    def _store(self, picture):
        if picture not in self.paths:
            self.paths[picture] = f"{self.folder}/{len(self.paths) + 1:02}.svg"
            self.pack.write(self.paths[picture], picture)
        return self.paths[picture]

    def add_frame(self, name, picture):
        self.entries.append(element("frame", name=name, picture=self._store(picture)))

    def add_animation(self, name, delay, steps):
        """Each step is a picture and its user data."""
        rows = [element("step", picture=self._store(picture), **data) for picture, data in steps]
        self.entries.append(element("animation", rows, name=name, delay=delay))

    def save(self):
        self.pack.write(f"{self.folder}/animation.xml", element("sheet", self.entries))
