"""SVG to PNG, and the index `sprites.tsv` from which the game knows each sprite's measures.

A plain file `Sprites/A/B.svg` is the sprite "Sprites/A/B". A sheet holds several: each
`<svg data-sprite="C" viewBox="...">` directly under its root is the sprite "Sprites/A/C", drawn
with the root's `<style>`, `<defs>` and presentation attributes. A file whose name begins with an
underscore is only ever included.

These attributes stand on a sprite, or on the root for all of its sprites. Lengths are in the
units of the viewBox.

    data-ppu="36"           units to one unit of the game's world (default 100)
    data-scale="2"          texels to one unit, for what is shown enlarged (default 1)
    data-pivot="0 0"        the point that stands at the object's position (default: the middle)
    data-border="l t r b"   margins that keep their size when the sprite is stretched
    data-variants="a b=B"   one sprite for each class given to the root; "{}" in the sprite's name
                            becomes the text after "=", or else the class itself
    data-include="Sprites/_x.svg ..."   (root only) files whose styles and definitions are added
"""

import copy
import posixpath
import xml.etree.ElementTree as xml

from .jobs import AssetError, Job, call, write_job

NAMESPACE = "http://www.w3.org/2000/svg"
SHARED_TAGS = (f"{{{NAMESPACE}}}style", f"{{{NAMESPACE}}}defs")
xml.register_namespace("", NAMESPACE)


def jobs(assets):
    index = []
    for source in sorted(assets.rglob("[!_]*.svg")):
        try:
            for name, document in documents(source, assets):
                index.append("\t".join([name, *(f"{n:g}" for n in measure(document))]) + "\n")
                yield render_job(name, document)
        except (xml.ParseError, OSError, KeyError, ValueError) as error:
            raise AssetError(f"{source}: {error!r}") from None
    yield write_job("sprites.tsv", "".join(index).encode())


def shared_elements(root, assets):
    for include in root.get("data-include", "").split():
        yield from shared_elements(xml.parse(assets / include).getroot(), assets)
    yield from (child for child in root if child.tag in SHARED_TAGS)


def documents(source, assets):
    """Yields the name and a self-contained SVG document of each sprite in the file."""
    root = xml.parse(source).getroot()
    shared = list(shared_elements(root, assets))
    folder = source.parent.relative_to(assets).as_posix()
    for sprite in [child for child in root if "data-sprite" in child.attrib] or [root]:
        document = xml.Element(root.tag, {**root.attrib, **sprite.attrib})
        document.extend(shared)
        document.extend(child for child in sprite if child not in shared)
        name = posixpath.normpath(f"{folder}/{document.get('data-sprite', source.stem)}")
        for variant in document.get("data-variants", "").split() or [""]:
            css_class, renamed, label = variant.partition("=")
            styled = copy.copy(document)
            styled.attrib = {**document.attrib, "class": f"{document.get('class', '')} {css_class}"}
            yield name.replace("{}", label if renamed else css_class), styled


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def measure(document):
    """Width and height, texels per world unit, pivot (0 to 1 from the lower left) and border."""
    left, top, width, height = numbers(document.attrib["viewBox"])
    scale = float(document.get("data-scale", 1))
    pivot_x, pivot_y = numbers(document.get("data-pivot", f"{left + width / 2} {top + height / 2}"))
    return [
        round(width * scale),
        round(height * scale),
        float(document.get("data-ppu", 100)) * scale,
        (pivot_x - left) / width,
        1 - (pivot_y - top) / height,
        *(margin * scale for margin in numbers(document.get("data-border", "0 0 0 0"))),
    ]


def render_job(name, document):
    width, height = measure(document)[:2]
    document.attrib.update(x="0", y="0", width=str(width), height=str(height))
    svg = xml.tostring(document)
    return Job(f"{name}.png", svg, lambda path: path.write_bytes(call(["rsvg-convert"], svg)))
