"""The drawing helpers the art generators here share: the SVG frame, the writer of a sprite (its
SVG and, for a nine-sliced one, its border file) and star outlines.

No radial gradients: the SVG loader draws them wrong, so glows are stacked translucent circles.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

BORDER = '{ "border": [%d, %d, %d, %d] }\n'


def svg(w, h, body, scale=1):
    """A w x h drawing; `scale` > 1 rasterises it at that multiple, for pictures shown larger than
    their box."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w * scale, h * scale, w, h, body))


def write(atlas, name, content, border=None, border_format=BORDER):
    """Writes the sprite `name` of the atlas folder `atlas` (relative to this folder, or absolute).
    A sprite without a border loses a border file left from an earlier run."""
    folder = os.path.join(HERE, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(content)
    meta = os.path.join(folder, name + ".sprite.json")
    if border:
        with open(meta, "w") as f:
            f.write(border_format % tuple(border))
    elif os.path.exists(meta):
        os.remove(meta)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    """The outline of an n-pointed star, its first point `turn` degrees from the x axis."""
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)
