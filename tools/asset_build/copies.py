"""What goes into the data folder as it is: the texts, and the fonts from their packages."""

from pathlib import Path

from .jobs import AssetError, write_job

FONT_FOLDER = Path("/usr/share/fonts")
FONTS = {
    "Fonts/Big_Bottom_Typeface_Normal": "CherryBomb-Regular",
    "Fonts/Quicksand-Bold": "Quicksand-Bold",
    "Fonts/monofonto": "DejaVuSansMono-Bold",
    # For the letters of a player's name that the others lack.
    "Fonts/Fallback": "DejaVuSans-Bold",
    "Fonts/FallbackWide": "DroidSansFallbackFull",
}


def jobs(assets):
    for text in sorted(assets.rglob("*.txt")):
        yield write_job(text.relative_to(assets).as_posix(), text.read_bytes())
    for resource, font in FONTS.items():
        found = next(FONT_FOLDER.rglob(f"{font}.[ot]tf"), None)
        if not found:
            raise AssetError(f"the font {font} is not installed")
        yield write_job(f"{resource}.ttf", found.read_bytes())
