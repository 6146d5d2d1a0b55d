# Makes a Tahoma Bold for the GUI test prefix that is bold at every size.
#
#   fontforge -lang=py -script bold_tahoma.py IN OUT
#
# Wine's own tahomabd.ttf (fonts-wine 8.0) is bold only in its hand-drawn
# bitmap strikes of 9 to 12 pixels: its outlines are Tahoma Regular's, glyph
# for glyph, and so are its strikes of 13, 15 and 16 pixels. Wine picks the
# face for a bold request (the face is registered as Bold, so nothing is
# emboldened) and draws regular glyphs at every larger size: headings of
# -13 pixels and up, and every bold text at 144 DPI, come out regular.
# This keeps the bold strikes, drops the regular ones and thickens the
# outlines; advance widths stay those of the bold face.
import sys

import fontforge

# Stem thickening in font units (the em is 2048): the regular stem is 184,
# the bold strikes draw stems about twice as thick as the regular ones.
EMBOLDEN = 100
LARGEST_BOLD_STRIKE = 12

source, target = sys.argv[1], sys.argv[2]
font = fontforge.open(source)
kept = [size for size in font.bitmapSizes if (size & 0xFFFF) <= LARGEST_BOLD_STRIKE]
try:
    font.bitmapSizes = tuple(kept)
except (SystemError, TypeError):
    # Debian 12's binding parses every entry as an argument tuple.
    font.bitmapSizes = tuple((size,) for size in kept)
if tuple(font.bitmapSizes) != tuple(kept):
    sys.exit("bold_tahoma.py: cannot drop the regular strikes of " + source)
# Thickening works on cubic outlines; TrueType wants quadratic ones back.
font.is_quadratic = False
font.selection.all()
font.changeWeight(EMBOLDEN, "LCG", 0, 0, "squish")
font.is_quadratic = True
font.generate(target, bitmap_type="ttf")
