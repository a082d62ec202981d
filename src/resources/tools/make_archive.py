#!/usr/bin/env python3
"""Writes a UI node archive (an XML property-map document) from a compact node description.

Usage:
    make_archive.py DESCRIPTION.uinode OUTPUT.xml

A description has one node per line; indentation (two spaces per level) makes a node a child
of the nearest less-indented node above it. A line is the adapter's short class name followed
by properties:

    UI_StaticText id=SE_Label_Pan bounds=5,20,70,20 text="(Center:)" alignment=2

    key=value      a property; the value is a number, a bare word, a "quoted string" (with \\"
                   and \\\\ escapes), a comma-separated rectangle left,top,width,height or a
                   [ "list", "of", "strings" ]
    key            a boolean property set to true
    !key           a boolean property set to false
    Section.key=v  the property of that section class, when two sections share a name

The schema below knows every adapter's class chain and every section's properties with their
value types; properties that a line does not set get their default. Lines starting with '#'
are comments. Two directives check the archive against what its view expects:

    expect nodes=14 width=405 height=140

The output follows the archive format: declaration line, CR LF line ends, one element per
line, keys of every list in byte order, compound values tagged with their ".aptype".
"""

import math
import re
import struct
import sys

UI_NODE = "kvoui::ui::UI_Node"
UI_SUBVIEW = "kvoui::ui::UI_SubView"
CONTROL_VIEW = "kvoui::controls::UI_ControlView"
INTERACTIVE = "kvoui::controls::UI_InteractiveControlView"
BUTTON = "kvoui::controls::UI_Button"

RULER_ENUMS = {
    "rulerPlacement": ["Left/Top", "Right/Bottom", "Both"],
    "rulerTextPlacement": ["None", "Left/Top", "Right/Bottom"],
    "rulerType": ["None", "Linear", "Logarithmic", "DB", "FaderDB"],
}

# Section class -> [(property, type)]. Types: bool, float, double, i32, u32, string, ustring,
# enum, rect, constraints, ustrings (array of ustring), children.
SECTIONS = {
    UI_NODE: [("bounds", "rect"), ("id", "string"), ("tooltip", "ustring"), ("visible", "bool")],
    UI_SUBVIEW: [("AutoLayout", "bool"), ("AutoLayout_Horizontal", "bool"),
                 ("AutoLayout_MaintainMargins", "bool"), ("AutoLayout_ScaleChildren", "bool"),
                 ("LayoutChildren", "bool"), ("Constraints", "constraints"),
                 ("children", "children")],
    CONTROL_VIEW: [("downState", "bool"), ("enabled", "bool"), ("suppressFocusDrawing", "bool"),
                   ("wantsFocus", "bool")],
    INTERACTIVE: [],
    BUTTON: [("changeFocusOnClick", "bool"), ("defaultAppearance", "bool"),
             ("notificationOnMouseDown", "bool"), ("springLoaded", "bool"),
             ("contentOffsetX", "float"), ("contentOffsetY", "float"),
             ("cornerRadius", "float"), ("downOffsetX", "float"), ("downOffsetY", "float"),
             ("strokeSize1", "float"), ("strokeSize2", "float")],
    "kvoui::controls::UI_Checkbox": [("checkSize", "float"), ("fontSize", "float"),
                                     ("checked", "bool"), ("text", "ustring")],
    "kvoui::controls::UI_RadioButton": [("fontSize", "float"), ("text", "ustring")],
    "kvoui::controls::UI_TextButton": [("text", "ustring"), ("textAlignment", "enum"),
                                       ("textIndent", "float")],
    "kvoui::controls::UI_PictureButton": [("displayBorderAlways", "bool"),
                                          ("displayBorderNever", "bool"),
                                          ("imageName", "string")],
    "kvoui::controls::UI_PictureTextButton": [("imageName", "string"),
                                              ("pictureScaleX", "float"),
                                              ("pictureScaleY", "float"),
                                              ("pictureVerticalOffset", "float"),
                                              ("spacing", "float"), ("textIndent", "float"),
                                              ("relationship", "enum"), ("text", "ustring")],
    "kvoui::controls::UI_StaticText": [("alignment", "enum"), ("textTruncation", "enum"),
                                       ("fontSize", "float"), ("multiLine", "bool"),
                                       ("text", "ustring")],
    "kvoui::controls::UI_StaticImage": [("imageName", "string")],
    "kvoui::controls::UI_Popup": [("alwaysNotify", "bool"), ("drawDivider", "bool"),
                                  ("fontSize", "float"), ("popupItems", "ustrings"),
                                  ("popupType", "enum")],
    "kvoui::controls::UI_HotText": [("fontSize", "float"), ("textLabel", "ustring")],
    "kvoui::controls::UI_HotTextNumber": [
        ("cmdIncrement", "double"), ("increment", "double"), ("shiftIncrement", "double"),
        ("minValue", "double"), ("maxValue", "double"), ("value", "double"),
        ("decimalPlaces", "i32"), ("formatAlwaysSign", "bool"),
        ("formatLeadingSpaces", "bool"), ("formatNoLocalization", "bool"),
        ("formatNoTrailingZeros", "bool"), ("formatNormal", "bool"), ("formatPadSign", "bool"),
        ("formatUseSeparator", "bool"), ("numericInput", "bool")],
    "kvoui::controls::UI_OutlineBox": [("cornerRadius", "float"), ("children", "children")],
    "kvoui::controls::UI_Divider": [],
    "kvoui::controls::UI_DisclosureTriangleButton": [],
    "uit::controls::UI_OutlineBoxWithLabel": [("label", "ustring"), ("children", "children")],
    "uit::controls::UI_OptionalView": [("activeIndex", "u32"), ("children", "children")],
    "uit::controls::ColorField": [("allowUserColorChange", "bool"), ("children", "children")],
    "uit::controls::UI_EditNumber": [
        ("abbreviateNumbers", "bool"), ("logarithmic", "bool"), ("useInline", "bool"),
        ("useLabel", "bool"), ("decimalPlaces", "u32"), ("digits", "u32"),
        ("unitLabelLength", "u32"), ("increment", "double"), ("logSeed", "double"),
        ("logStep", "double"), ("maxValue", "double"), ("minValue", "double"),
        ("stepFactor", "double"), ("label", "ustring"), ("rulerLabel1", "ustring"),
        ("rulerLabel2", "ustring"), ("unitLabel", "ustring"), ("rulerPlacement", "enum"),
        ("rulerTextPlacement", "enum"), ("rulerType", "enum")],
    "uit::controls::UI_EditNumber_Horizontal": [],
}

CONTROL_TAIL = [CONTROL_VIEW, UI_SUBVIEW, UI_NODE]
INTERACTIVE_TAIL = [INTERACTIVE] + CONTROL_TAIL
BUTTON_TAIL = [BUTTON] + INTERACTIVE_TAIL

# Short adapter name -> (fully qualified adapter, class chain most derived first).
ADAPTERS = {}


def _adapter(full, chain):
    ADAPTERS[full.split("::")[-1]] = (full, chain)


_adapter(UI_SUBVIEW, [UI_SUBVIEW, UI_NODE])
for _c in ("uit::controls::UI_OutlineBoxWithLabel", "uit::controls::UI_OptionalView"):
    _adapter(_c, [_c, UI_SUBVIEW, UI_NODE])
for _c in ("kvoui::controls::UI_StaticText", "kvoui::controls::UI_StaticImage",
           "kvoui::controls::UI_Divider", "kvoui::controls::UI_OutlineBox"):
    _adapter(_c, [_c] + CONTROL_TAIL)
_adapter("uit::controls::ColorField", ["uit::controls::ColorField"] + INTERACTIVE_TAIL)
for _c in ("kvoui::controls::UI_Checkbox", "kvoui::controls::UI_RadioButton",
           "kvoui::controls::UI_Popup", "kvoui::controls::UI_TextButton",
           "kvoui::controls::UI_PictureButton"):
    _adapter(_c, [_c] + BUTTON_TAIL)
_adapter("kvoui::controls::UI_DisclosureTriangleButton",
         ["kvoui::controls::UI_DisclosureTriangleButton",
          "kvoui::controls::UI_PictureTextButton"] + BUTTON_TAIL)
_adapter("uit::controls::UI_EditNumber_Horizontal",
         ["uit::controls::UI_EditNumber_Horizontal", "uit::controls::UI_EditNumber"]
         + INTERACTIVE_TAIL)
_adapter("kvoui::controls::UI_HotTextNumber",
         ["kvoui::controls::UI_HotTextNumber", "kvoui::controls::UI_HotText"]
         + INTERACTIVE_TAIL)

# Defaults that are not the zero of their type.
DEFAULTS = {"visible": True, "enabled": True}


class DescriptionError(Exception):
    pass


class Node:
    def __init__(self, adapter, chain, line):
        self.adapter = adapter
        self.chain = chain
        self.line = line
        self.props = {}          # (section, key) -> value
        self.class_name = None
        self.children = []


# ---- reading descriptions -------------------------------------------------------------------

TOKEN = re.compile(r'\s*(?:(!?[A-Za-z_][\w.]*)(?:=("(?:[^"\\]|\\.)*"|\[[^\]]*\]|[^\s]+))?)')
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unquote(text, where):
    m = STRING.fullmatch(text)
    if not m:
        raise DescriptionError(f"{where}: expected a quoted string, got {text}")
    return re.sub(r"\\(.)", r"\1", m.group(1))


def find_section(node, key, where):
    if "." in key:
        short, prop = key.rsplit(".", 1)
        for section in node.chain:
            if section.split("::")[-1] == short and any(p == prop for p, _ in SECTIONS[section]):
                return section, prop
        raise DescriptionError(f"{where}: no section {short} with property {prop}")
    hits = [s for s in node.chain if any(p == key for p, _ in SECTIONS[s])]
    if not hits:
        raise DescriptionError(f"{where}: {node.adapter} has no property {key}")
    if len(hits) > 1:
        raise DescriptionError(f"{where}: property {key} is ambiguous, qualify it")
    return hits[0], key


def prop_type(section, key):
    return dict(SECTIONS[section])[key]


def convert(kind, key, raw, where):
    if raw is None:
        if kind != "bool":
            raise DescriptionError(f"{where}: {key} needs a value")
        return True
    try:
        if kind == "bool":
            if raw not in ("true", "false"):
                raise ValueError
            return raw == "true"
        if kind in ("float", "double"):
            return float(raw)
        if kind in ("i32", "u32", "enum", "constraints"):
            value = int(raw)
            if kind == "u32" or kind == "constraints":
                if not 0 <= value < 2 ** 32:
                    raise ValueError
            elif not -2 ** 31 <= value < 2 ** 31:
                raise ValueError
            if kind == "enum" and key in RULER_ENUMS and not 0 <= value < len(RULER_ENUMS[key]):
                raise ValueError
            return value
        if kind == "rect":
            parts = [float(p) for p in raw.split(",")]
            if len(parts) != 4:
                raise ValueError
            return parts
        if kind in ("string", "ustring"):
            return unquote(raw, where) if raw.startswith('"') else raw
        if kind == "ustrings":
            if not (raw.startswith("[") and raw.endswith("]")):
                raise ValueError
            return [unquote(s.group(0), where) for s in STRING.finditer(raw[1:-1])]
    except ValueError:
        raise DescriptionError(f"{where}: bad value for {key} ({kind}): {raw}") from None
    raise DescriptionError(f"{where}: {key} cannot be set")


def parse_description(path):
    root = None
    stack = []  # (indent, node)
    expect = {}
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            where = f"{path}:{number}"
            stripped = text.rstrip("\n").rstrip()
            if not stripped.strip() or stripped.lstrip().startswith("#"):
                continue
            indent = len(stripped) - len(stripped.lstrip(" "))
            body = stripped.strip()
            if body.startswith("expect "):
                for item in body.split()[1:]:
                    k, _, v = item.partition("=")
                    expect[k] = float(v)
                continue
            name, _, rest = body.partition(" ")
            if name not in ADAPTERS:
                raise DescriptionError(f"{where}: unknown adapter {name}")
            full, chain = ADAPTERS[name]
            node = Node(full, chain, where)
            pos = 0
            while pos < len(rest):
                m = TOKEN.match(rest, pos)
                if not m or m.end() == pos:
                    raise DescriptionError(f"{where}: cannot read '{rest[pos:]}'")
                pos = m.end()
                key, raw = m.group(1), m.group(2)
                negate = key.startswith("!")
                if negate:
                    key = key[1:]
                    if raw is not None:
                        raise DescriptionError(f"{where}: !{key} takes no value")
                    raw = "false"
                if key == "className":
                    if full != UI_SUBVIEW:
                        raise DescriptionError(f"{where}: only a UI_SubView can be custom")
                    node.class_name = unquote(raw, where) if raw.startswith('"') else raw
                    continue
                section, prop = find_section(node, key, where)
                kind = prop_type(section, prop)
                if kind == "children":
                    raise DescriptionError(f"{where}: children come from indentation")
                node.props[(section, prop)] = convert(kind, prop, raw, where)
            while stack and stack[-1][0] >= indent:
                stack.pop()
            if stack:
                parent = stack[-1][1]
                if not has_children(parent):
                    raise DescriptionError(f"{where}: {parent.adapter} holds no children")
                parent.children.append(node)
            elif root is None:
                root = node
            else:
                raise DescriptionError(f"{where}: a second root node")
            stack.append((indent, node))
    if root is None:
        raise DescriptionError(f"{path}: no node")
    return root, expect


def has_children(node):
    return any(p == "children" for p, _ in SECTIONS[node.chain[0]])


def count_nodes(node):
    return 1 + sum(count_nodes(c) for c in node.children)


# ---- writing archives -----------------------------------------------------------------------

def escape(text):
    out = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    for ch in out:
        if ord(ch) < 0x20 or ord(ch) > 0x7E:
            return "".join(c if 0x20 <= ord(c) <= 0x7E else f"&#{ord(c)};" for c in out)
    return out


def fmt_float(value):
    # 32-bit float, at most eight significant digits.
    value = struct.unpack("f", struct.pack("f", value))[0]
    text = "%.8g" % value
    return text


def fmt_double(value):
    text = repr(float(value))
    if text.endswith(".0"):
        text = text[:-2]
    return text


def i32(value, signed=True):
    return [f"<int type='{'signed' if signed else 'unsigned'}' size='32'>{value}</int>"]


def plist(pairs):
    lines = ["<prop.list>"]
    for key, value_lines in sorted(pairs, key=lambda kv: kv[0].encode("ascii")):
        lines += ["<prop.pair>", f"<key>{escape(key)}</key>"] + value_lines + ["</prop.pair>"]
    lines.append("</prop.list>")
    return lines


def ustring(text):
    return [f"<ustring>{escape(text)}</ustring>" if text else "<ustring/>"]


def value_lines(kind, key, value):
    if kind == "bool":
        return ["<true/>" if value else "<false/>"]
    if kind == "float":
        return [f"<float>{fmt_float(value)}</float>"]
    if kind == "double":
        return [f"<double>{fmt_double(value)}</double>"]
    if kind == "i32":
        return i32(value)
    if kind == "u32":
        return i32(value, signed=False)
    if kind == "string":
        return [f"<string>{escape(value)}</string>" if value else "<string/>"]
    if kind == "ustring":
        return ustring(value)
    if kind == "ustrings":
        lines = ["<array>", "<array.type>", "<ustring/>", "</array.type>"]
        for item in value:
            lines += ustring(item)
        return lines + ["</array>"]
    if kind == "rect":
        left, top, width, height = value
        return plist([(".aptype", i32(1)), ("height", value_lines("float", "", height)),
                      ("left", value_lines("float", "", left)),
                      ("top", value_lines("float", "", top)),
                      ("width", value_lines("float", "", width))])
    if kind == "enum":
        pairs = [(".aptype", i32(2)), ("selected", i32(value))]
        if key in RULER_ENUMS:
            pairs.append(("items", value_lines("ustrings", "", RULER_ENUMS[key])))
        return plist(pairs)
    if kind == "constraints":
        return plist([(".aptype", i32(4)), ("constraints", i32(value, signed=False))])
    raise AssertionError(kind)


def default_value(kind, key):
    if key in DEFAULTS:
        return DEFAULTS[key]
    return {"bool": False, "float": 0.0, "double": 0.0, "i32": 0, "u32": 0, "string": "",
            "ustring": "", "ustrings": [], "rect": [0.0, 0.0, 0.0, 0.0], "enum": 0,
            "constraints": 0}[kind]


def node_lines(node):
    sections = []
    for index, section in enumerate(node.chain):
        pairs = [("sectionName", ustring(section))]
        for key, kind in SECTIONS[section]:
            if kind == "children":
                if index != 0:
                    continue  # children live in the adapter's own section only
                kids = [("count", i32(len(node.children), signed=False))]
                kids += [(f"child-{i}", node_lines(c)) for i, c in enumerate(node.children)]
                pairs.append(("children", plist(kids)))
                continue
            value = node.props.get((section, key), default_value(kind, key))
            pairs.append((key, value_lines(kind, key, value)))
        sections.append((f"section-{index}", plist(pairs)))
    section_list = [("count", i32(len(sections), signed=False))] + sections
    pairs = [("adapter", ustring(node.adapter)), ("sections", plist(section_list))]
    if node.class_name is not None:
        pairs.append(("className", ustring(node.class_name)))
    return plist(pairs)


def archive_text(root):
    lines = ["<?xml version='1.0'?>", "<prop.map version='4'>"]
    lines += plist([("UINodeArchive", i32(1, signed=False)), ("root", node_lines(root))])
    lines.append("</prop.map>")
    return "".join(line + "\r\n" for line in lines)


def check(root, expect, path):
    if "nodes" in expect and count_nodes(root) != int(expect["nodes"]):
        raise DescriptionError(f"{path}: {count_nodes(root)} nodes, expected {int(expect['nodes'])}")
    bounds = root.props.get((UI_NODE, "bounds"), [0.0] * 4)
    for key, index in (("width", 2), ("height", 3)):
        if key in expect and not math.isclose(bounds[index], expect[key], rel_tol=1e-7):
            raise DescriptionError(f"{path}: root {key} {bounds[index]}, expected {expect[key]}")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__.split("\n\n")[1] + "\n")
        return 2
    try:
        root, expect = parse_description(argv[1])
        check(root, expect, argv[1])
    except (DescriptionError, OSError) as error:
        sys.stderr.write(f"make_archive: {error}\n")
        return 1
    text = archive_text(root)
    try:
        with open(argv[2], "rb") as f:
            if f.read() == text.encode("ascii"):
                return 0
    except OSError:
        pass
    with open(argv[2], "wb") as f:
        f.write(text.encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
