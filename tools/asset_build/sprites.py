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
                            becomes the text after "=", or else the class itself; "{}" in the
                            `href` of one of the sprite's own children becomes the class
    data-sizes="S=1 L=3"    one sprite for each `data-scale`; the word before "=" is given to the
                            root as a class, and takes the place of "{size}" in the sprite's name
    data-include="Sprites/_x.svg ..."   (root only) files whose styles and definitions are added
"""

import copy
import posixpath
import re
import xml.etree.ElementTree as xml

from .jobs import AssetError, Job, call, write_job

NAMESPACE = "http://www.w3.org/2000/svg"
STYLE = f"{{{NAMESPACE}}}style"
DEFS = f"{{{NAMESPACE}}}defs"
SHARED_TAGS = (STYLE, DEFS)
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


def references(element):
    """The ids that an element or its descendants may point to."""
    texts = (text for each in element.iter() for text in (each.text or "", *each.attrib.values()))
    return set(re.findall(r"#([\w-]+)", " ".join(texts)))


class Library:
    """A file's styles and definitions. A sprite gets only the definitions that it uses, so that it
    is drawn again only when one of those changes."""

    def __init__(self, shared):
        self.elements = []
        for element in shared:
            self.elements.extend(element if element.tag == DEFS else [element])
        self.references = {element: references(element) for element in self.elements}
        self.holders = {}
        for element in self.elements:
            for each in element.iter():
                self.holders.setdefault(each.get("id"), element)

    def definitions_for(self, document):
        used = {element for element in self.elements if element.tag == STYLE}
        wanted = references(document).union(*(self.references[style] for style in used))
        while wanted:
            holder = self.holders.get(wanted.pop())
            if holder is not None and holder not in used:
                used.add(holder)
                wanted |= self.references[holder]
        definitions = xml.Element(DEFS)
        definitions.extend(element for element in self.elements if element in used)
        return definitions


def choices(attributes, name):
    """The word and the value of each "word=value" in an attribute; one empty pair without it."""
    for choice in attributes.get(name, "").split() or [""]:
        word, has_value, value = choice.partition("=")
        yield word, value if has_value else word


def for_variant(element, css_class):
    if "{}" not in element.get("href", ""):
        return element
    varied = copy.deepcopy(element)
    varied.set("href", element.get("href").replace("{}", css_class))
    return varied


def documents(source, assets):
    """Yields the name and a self-contained SVG document of each sprite in the file."""
    root = xml.parse(source).getroot()
    library = Library(shared_elements(root, assets))
    folder = source.parent.relative_to(assets).as_posix()
    for sprite in [child for child in root if "data-sprite" in child.attrib] or [root]:
        attributes = {**root.attrib, **sprite.attrib}
        name = posixpath.normpath(f"{folder}/{attributes.get('data-sprite', source.stem)}")
        drawing = [c for c in sprite if sprite is not root or c.tag not in SHARED_TAGS]
        for css_class, label in choices(attributes, "data-variants"):
            for size, scale in choices(attributes, "data-sizes"):
                document = xml.Element(root.tag, attributes)
                document.set("class", f"{attributes.get('class', '')} {css_class} {size}")
                if size:
                    document.set("data-scale", scale)
                document.extend(for_variant(child, css_class) for child in drawing)
                document.insert(0, library.definitions_for(document))
                yield name.replace("{}", label).replace("{size}", size), document


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def measure(document):
    """Size, texels per world unit, pivot (0 to 1 from the lower left), border and scale."""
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
        scale,
    ]


def render_job(name, document):
    width, height = measure(document)[:2]
    document.attrib.update(x="0", y="0", width=str(width), height=str(height))
    svg = xml.tostring(document)
    return Job(f"{name}.png", svg, lambda path: path.write_bytes(call(["rsvg-convert"], svg)))
