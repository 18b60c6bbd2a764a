"""The node helpers every template generator here builds its trees with: nodes, the common
components, the UIMono binding and the JSON writer.

Component types in PENDING are left out of the trees (and bound as bare nodes), for a build where
they are not registered yet; a generator's main sets it.
"""

import json
import os

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOLD = "Fonts/DejaVuSans-Bold"

PENDING = set()


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True, stretch=False,
         anchor=None, pivot=None, scale=None):
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]} if stretch else {"pos": list(pos),
                                                                                          "size": list(size)}
    if anchor:
        rect["anchorMin"] = rect["anchorMax"] = list(anchor)
    if pivot:
        rect["pivot"] = list(pivot)
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    comps = [c for c in (comps or []) if c["type"] not in PENDING]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite, color=None, raycast=False, sliced=False, **fields):
    c = {"type": "Image", "sprite": sprite}
    if sliced:
        c["imageType"] = "sliced"
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(fields)
    return c


def text(value, size, color="#FFFFFFFF", bold=True, align="center", **fields):
    c = {"type": "Text", "text": value, "size": size, "align": align, "color": color, "raycastTarget": False}
    if bold:
        c["font"] = BOLD
    c.update(fields)
    return c


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def paths(tree, prefix=""):
    """Every node's path inside its template, by name (the root is "")."""
    out = {}
    for child in tree.get("children", []):
        p = child["name"] if not prefix else prefix + "/" + child["name"]
        out.setdefault(child["name"], p)
        out.update({k: v for k, v in paths(child, p).items() if k not in out})
    return out


def binding(tree, keys, ui_type, orders=None):
    """The UIMono binding `keys` (name, component type or None for the node) found in `tree`."""
    where = paths(tree)
    values = []
    for key, kind in keys:
        p = where[key]
        values.append(p if kind is None or kind in PENDING else "%s:%s" % (p, kind))
    c = {"type": "UIMono", "uiType": ui_type, "keyList": [k for k, _ in keys], "valueList": values}
    if orders is not None:
        c["orderList"] = orders
    return c


def write_json(relative, data):
    path = os.path.join(RESOURCES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
