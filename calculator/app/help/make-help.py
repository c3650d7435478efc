#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
"""Writes tallybox.hlp, the help file of Tallybox, next to this script, and one page per
language, tallybox_<code>.hlp, from the catalogue help_<code>.po beside it.

Every example result in the help is the output of the real engine: the script runs each
example through the command-line evaluator tallybox-eval (C locale, angles in degrees as in
the main window) and writes what it prints. Where the text below names the result it
expects (after "~"), a different output is reported on stderr, so a change in the engine
shows up here instead of slipping into the help unnoticed.

Usage (from anywhere):
    calculator/app/help/make-help.py            build tallybox-eval if needed, write tallybox.hlp
    calculator/app/help/make-help.py --check    exit 1 if a page or a catalogue is not what would be written
    calculator/app/help/make-help.py --add-language CODE   start the catalogue help_CODE.po
    calculator/app/help/make-help.py --finished CODE       exit 1 if help_CODE.po has an
                                                           untranslated, fuzzy or stale entry
    calculator/app/help/make-help.py --eval PATH   use that tallybox-eval
    calculator/app/help/make-help.py --tables PATH use that tallybox_tables (prints the built-ins
                                                   and the keypad layouts)

The built-in functions (call forms, text, example) come from the engine's own table, and the
keypad layouts from the panel's, both printed by tallybox_tables. The evaluator and
tallybox_tables are looked for in
build/help/ under the repository; when they are missing they are built there (engine only, two
jobs).

The help's text lives beside this script: help-template.html is the page, with @@name@@ where
the generated parts go, and help-prose.txt the prose that goes with the generated tables (each
family of functions, each keypad, each error message). Both may hold {{expression}} and
[[expression]], which are replaced with the engine's results.

The languages: every paragraph, heading, list item and table cell of the template and the
prose, every function's summary and every text this script adds is looked up in the
language's catalogue (translations/README.md describes its form); one without a translation
stays English. Running the script brings every catalogue up to date with the English texts.
"""

import argparse
import glob
import html
import json
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUTPUT = os.path.join(HERE, "tallybox.hlp")
TEMPLATE_FILE = os.path.join(HERE, "help-template.html")
PROSE_FILE = os.path.join(HERE, "help-prose.txt")
BUILD = os.path.join(ROOT, "build", "help")
CATALOGUE = os.path.join(HERE, "help_%s.po")

EVAL = None          # path of tallybox-eval, set in main()
TABLES = None        # path of tallybox_tables, set in main()
CHANGED = []         # examples whose output differs from what the text expects
_cache = {}
_tables = None       # what tallybox_tables printed
TEXTS = {}           # every English text of the help (as a msgid) -> where it is
LANGUAGE = None      # the catalogue of the page being written: msgid -> msgstr; None for English


# ---------------------------------------------------------------------------------------
# The catalogues: a subset of gettext's PO format (see translations/README.md).

def po_unquote(line, path, number):
    m = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', line.strip())
    if not m:
        sys.exit('%s:%d: a quoted string was expected' % (path, number))
    return re.sub(r'\\(.)', lambda e: {"n": "\n", "t": "\t"}.get(e.group(1), e.group(1)), m.group(1))


def read_catalogue(path):
    """[{'comments': [...], 'fuzzy': bool, 'obsolete': bool, 'msgid': str, 'msgstr': str}]"""
    entries, entry, field = [], None, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        obsolete = raw.startswith("#~")
        line = raw[2:].strip() if obsolete else raw.strip()
        if not line:
            entry, field = None, None
            continue
        if line.startswith("#") and not obsolete:
            if entry is None or field is not None:
                entry = {"comments": [], "fuzzy": False, "obsolete": False, "msgid": None, "msgstr": ""}
                entries.append(entry)
                field = None
            if line.startswith("#,") and "fuzzy" in line:
                entry["fuzzy"] = True
            elif line.startswith("#."):
                entry["comments"].append(line[2:].strip())
            continue
        for key in ("msgid", "msgstr"):
            if line.startswith(key + " "):
                if key == "msgid" and (entry is None or entry["msgid"] is not None):
                    entry = {"comments": [], "fuzzy": False, "obsolete": False, "msgid": None, "msgstr": ""}
                    entries.append(entry)
                if entry is None:
                    sys.exit("%s:%d: msgstr without msgid" % (path, number))
                field = key
                entry["obsolete"] = entry["obsolete"] or obsolete
                entry[key] = po_unquote(line[len(key):], path, number)
                break
        else:
            if line.startswith('"') and entry is not None and field is not None:
                entry[field] += po_unquote(line, path, number)
            else:
                sys.exit("%s:%d: not a line of a PO file" % (path, number))
    # Comments alone (the file's head) are no entry.
    return [e for e in entries if e["msgid"] is not None]


def po_quote(text, prefix=""):
    """The lines of a PO string: one line when short, else continued lines broken at blanks."""
    def q(t):
        return '"%s"' % t.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    if len(text) <= 70 and "\n" not in text:
        return [q(text)]
    parts = re.findall(r"[^\n]*?(?: |\n|$)", text)
    lines, current = [], ""
    for part in parts:
        if current and len(current) + len(part) > 76:
            lines.append(current)
            current = ""
        current += part
        if part.endswith("\n"):
            lines.append(current)
            current = ""
    if current:
        lines.append(current)
    return ['""'] + [prefix + q(l) for l in lines]


def write_catalogue(code, old):
    """The catalogue for code, its entries in the order of TEXTS, translations kept from old."""
    known = {e["msgid"]: e for e in old}
    header = known.get("") or {"msgstr": "Language: %s\nMIME-Version: 1.0\nContent-Type: text/plain; "
                                          "charset=UTF-8\nContent-Transfer-Encoding: 8bit\n" % code}
    out = ["# The help of Tallybox in the language %s: translations/README.md describes this file." % code,
           "# make-help.py adds the new English texts and moves the unused ones to the end.",
           'msgid ""', "msgstr " + "\n".join(po_quote(header["msgstr"])), ""]
    for msgid, where in TEXTS.items():
        e = known.get(msgid, {"msgstr": "", "fuzzy": False})
        out.append("#. " + where)
        if e["fuzzy"]:
            out.append("#, fuzzy")
        out.append("msgid " + "\n".join(po_quote(msgid)))
        out.append("msgstr " + "\n".join(po_quote(e["msgstr"])))
        out.append("")
    for e in old:
        # A text kept as it was (a key caption) holds nothing to reuse.
        if e["msgid"] and e["msgid"] not in TEXTS and e["msgstr"] and e["msgstr"] != e["msgid"]:
            out.append("#~ msgid " + "\n#~ ".join(po_quote(e["msgid"])))
            out.append("#~ msgstr " + "\n#~ ".join(po_quote(e["msgstr"])))
            out.append("")
    return "\n".join(out)


def unfinished(entries):
    """The entries a translator still has to do: untranslated, fuzzy or stale."""
    return [e for e in entries if e["msgid"] and (not e["msgstr"] or e["fuzzy"] or e["obsolete"])]


def languages():
    """The codes of the catalogues beside this script."""
    return sorted(os.path.basename(p)[len("help_"):-len(".po")] for p in glob.glob(CATALOGUE % "*"))


def T(text, where):
    """The text in the page's language: its translation, or the English text itself."""
    key = " ".join(text.split())
    if not key:
        return text
    TEXTS.setdefault(key, where)
    if LANGUAGE is None:
        return text
    return LANGUAGE.get(key) or text


def subst(text, *values):
    """Fills %1, %2, ... in one pass, so a value holding "%2" stays as it is."""
    return re.sub(r"%(\d)", lambda m: values[int(m.group(1)) - 1], text)


# A unit of translation runs from one block tag to the next; inline tags (a, b, code, ...)
# stay in it. What lies in <style> and <pre> is never translated.
BLOCK_TAGS = {"html", "head", "title", "style", "body", "h1", "h2", "h3", "h4", "p", "ul", "ol",
              "li", "table", "tr", "th", "td", "pre", "div", "hr", "meta", "caption", "dl", "dt", "dd"}
BOUNDARY = re.compile(r"<!--.*?-->|<![^>]*>|<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>", re.S)
EDGE = re.compile(r'^(\s*(?:<a name="[^"]*"></a>\s*)*)(.*?)(\s*)$', re.S)


def translate_html(text, where):
    out, at, skip = [], 0, None

    def unit(chunk):
        if skip:
            return chunk
        lead, core, trail = EDGE.match(chunk).groups()
        # Key captions, names and code alone (<b>C</b>, <code>rate</code>) stay as they are.
        bare = re.sub(r"<(b|code|i)>.*?</\1>|<[^>]*>|&\w+;|@@\w+@@|\{\{.*?\}\}|\[\[.*?\]\]", "", core)
        if not re.search(r"[A-Za-z]", bare):
            return chunk
        return lead + T(core, where) + trail

    for m in BOUNDARY.finditer(text):
        name = (m.group(2) or "").lower()
        if m.group(2) is not None and name not in BLOCK_TAGS:
            continue
        out.append(unit(text[at:m.start()]))
        out.append(m.group(0))
        at = m.end()
        if name in ("style", "pre"):
            skip = None if m.group(1) else name
    out.append(unit(text[at:]))
    return "".join(out)


def build_tool(folder, target):
    """A program of the engine-only build in build/help, built there when missing."""
    exe = os.path.join(BUILD, folder, target)
    if not os.path.exists(exe):
        if not os.path.exists(os.path.join(BUILD, "build.ninja")):
            subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                            "-DTALLYBOX_BUILD_GUI=OFF", "-DTALLYBOX_BUILD_BENCHMARKS=OFF",
                            "-DBUILD_TESTING=OFF"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", BUILD, "-j2", "--target", target], check=True,
                       stdout=subprocess.DEVNULL)
    return exe


def tables():
    """The program's own tables, as tallybox_tables prints them."""
    global _tables
    if _tables is None:
        p = subprocess.run([TABLES], capture_output=True, text=True, encoding="latin-1", check=True)
        _tables = json.loads(p.stdout)
    return _tables


def run(expr, sets=()):
    """The text the calculator shows for expr: its result, or the error message."""
    key = (expr, tuple(sets))
    if key not in _cache:
        cmd = [EVAL, "--angle", "deg"]
        for s in sets:
            # "--angle=rad" and the like are options; anything else gives a variable its value.
            cmd += [s] if s.startswith("--") else ["--set", s]
        cmd += ["--", expr]
        env = dict(os.environ, LC_ALL="C")
        p = subprocess.run(cmd, capture_output=True, text=True, encoding="latin-1", env=env)
        out = p.stdout if p.returncode == 0 else p.stderr.removeprefix("tallybox-eval: ")
        if p.returncode not in (0, 1):
            sys.exit("tallybox-eval failed on %r: %s" % (expr, p.stderr))
        _cache[key] = out[:-1] if out.endswith("\n") else out
    return _cache[key]


def check(expr, sets, expected, got):
    if expected is not None and got != expected:
        CHANGED.append("%s%s: expected %r, engine gives %r" % (expr, " with " + ", ".join(sets) if sets else "",
                                                             expected, got))


def esc(text):
    """HTML for a literal text; runs of blanks stay visible."""
    t = html.escape(text, quote=False)
    t = t.replace("  ", "&nbsp; ")
    if t.startswith(" "):
        t = "&nbsp;" + t[1:]
    if t.endswith(" "):
        t = t[:-1] + "&nbsp;"
    return t


def code(text):
    return "<code>%s</code>" % esc(text)


def parse_marker(body):
    """'expr | X=3, Y=2 ~ expected' -> (expr, sets, expected)."""
    expected = None
    if " ~ " in body:
        body, expected = body.split(" ~ ", 1)
    sets = ()
    if " | " in body:
        body, s = body.split(" | ", 1)
        sets = tuple(x.strip() for x in s.split(","))
    return html.unescape(body.strip()), sets, None if expected is None else html.unescape(expected)


def fill(text):
    """Replaces {{expr}} by 'expr gives result' and [[expr]] by the result alone."""
    def full(m):
        expr, sets, expected = parse_marker(m.group(1))
        got = run(expr, sets)
        check(expr, sets, expected, got)
        return subst(T("%1 gives %2", "an example in the text"), code(expr), code(got))

    def bare(m):
        expr, sets, expected = parse_marker(m.group(1))
        got = run(expr, sets)
        check(expr, sets, expected, got)
        return code(got)

    text = re.sub(r"\{\{(.+?)\}\}", full, text)
    return re.sub(r"\[\[(.+?)\]\]", bare, text)


def example_table(rows, head=("Expression", "Result", "")):
    """rows: (expression marker, remark html)."""
    out = ['<table border="1" cellspacing="0" cellpadding="4" width="100%">',
           "<tr>%s</tr>" % "".join("<th>%s</th>" % h for h in head if h or len(head) == 2)]
    for marker, remark in rows:
        expr, sets, expected = parse_marker(marker)
        got = run(expr, sets)
        check(expr, sets, expected, got)
        shown = code(expr)
        if sets:
            shown += " <small>(with %s)</small>" % ", ".join(esc(s) for s in sets)
        out.append("<tr><td>%s</td><td>%s</td><td>%s</td></tr>" % (shown, code(got), fill(remark)))
    out.append("</table>")
    return "\n".join(out)


# ---------------------------------------------------------------------------------------
# The built-in functions, by family. Each function's call forms, text, example and expected
# result come from the engine's own table (printed by tallybox_tables); what the help says
# about a family as a whole, about each keypad and about each error message is read from
# help-prose.txt. The example of a rand row is random: its expected result reads
# "RANDOM a b", and --check ignores the number shown.

def read_prose(path=PROSE_FILE):
    """help-prose.txt: (families, layout texts, messages); see the file's head for its form."""
    families, layouts, messages = [], {}, []
    sections = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().split("\n"), 1):
            if line.startswith("#"):
                continue
            if line.startswith("=== "):
                sections.append((number, line[4:].split(" "), []))
            elif sections:
                sections[-1][2].append(line)
            elif line.strip():
                sys.exit("%s:%d: text before the first section" % (path, number))
    for number, head, lines in sections:
        while lines and not lines[-1].strip():
            lines.pop()
        kind = head[0]
        if kind == "family" and len(head) >= 4:
            families.append((head[1], head[2], " ".join(head[3:]), "\n%s\n" % "\n".join(lines) if lines else ""))
        elif kind == "layout" and len(head) == 2 and lines:
            layouts[head[1]] = " ".join(lines)
        elif kind == "message" and len(head) == 1 and len(lines) >= 3 and lines[1].startswith("example: "):
            messages.append((lines[0], " ".join(lines[2:]), lines[1][len("example: "):]))
        else:
            sys.exit("%s:%d: not a family, layout or message section as the file's head describes" % (path, number))
    return families, layouts, messages


FAMILIES, LAYOUT_TEXT, MESSAGES = read_prose()


def function_tables():
    builtins = tables()["builtins"]
    parts = []
    names = []
    for family, anchor, title, intro in FAMILIES:
        parts.append('<h3><a name="%s"></a>%s</h3>' % (anchor, T(title, "the title of a family of functions")))
        parts.append(fill(translate_html(intro, "the introduction of the family " + family)))
        parts.append('<table border="1" cellspacing="0" cellpadding="4" width="100%">')
        parts.append('<tr><th width="62%%">%s</th><th width="38%%">%s</th></tr>'
                     % (T("Function and what it does", "a table's head"), T("Example", "a table's head")))
        for row in sorted((r for r in builtins if r["family"] == family), key=lambda r: r["name"]):
            name, example, expected = row["name"], row["example"], row["expected"]
            names.append((name, anchor))
            got = run(example)
            if expected.startswith("RANDOM"):
                lo, hi = (float(v) for v in expected.split()[1:])
                try:
                    ok = lo <= float(got) < hi
                except ValueError:
                    ok = False
                if not ok:
                    CHANGED.append("%s: expected a number from %g up to %g, engine gives %r" % (example, lo, hi, got))
                result = subst(T("%1, for example", "a random result"),
                               '<code><span class="random">%s</span></code>' % esc(got))
            else:
                check(example, (), expected, got)
                result = code(got)
            forms = "<br>".join("<b>%s</b>" % code(f) for f in row["forms"])
            summary = fill(T(row["summary"], "what the function %s does" % name))
            example = subst(T("%1<br>gives %2", "a function's example"), code(example), result)
            parts.append('<tr><td><a name="f-%s"></a>%s<br>%s</td><td>%s</td></tr>'
                         % (name, forms, summary, example))
        parts.append("</table>")
        parts.append(translate_html('<p class="top"><a href="#contents">Contents</a> &middot; '
                                    '<a href="#index">Function index</a></p>', "a link"))
    listed = len(names)
    assert listed == len(builtins), "the help lists %d of the %d built-ins" % (listed, len(builtins))
    return "\n".join(parts), names


def function_index(names):
    names = sorted(names)
    cols = 6
    per = (len(names) + cols - 1) // cols
    out = ['<table cellspacing="0" cellpadding="2" width="100%"><tr>']
    for c in range(cols):
        cell = names[c * per:(c + 1) * per]
        out.append('<td valign="top">%s</td>' % "<br>".join('<a href="#f-%s">%s</a>' % (n, n) for n, _ in cell))
    out.append("</tr></table>")
    return "\n".join(out)


# ---------------------------------------------------------------------------------------
# The keypad layouts come from the panel's own tables, printed by tallybox_tables; the prose
# about each layout from help-prose.txt.

def keypad_layouts():
    return tables()["keypad"]


def keypad_table(layout):
    columns = math.lcm(*[r["columns"] for r in layout["rows"]] + [b["columns"] for b in layout["boxes"]])
    width = layout["width"]

    def cell(span, content="", attrs=""):
        return '<td colspan="%d" width="%d%%"%s>%s</td>' % (span, 100 * span // columns, attrs, content)

    out = ['<table border="1" cellspacing="0" cellpadding="3" bgcolor="#d4d0c8" width="%d">' % min(600, width * 3 // 2),
           '<tr><td colspan="%d" bgcolor="#ffffff" align="right"><code>0.</code></td></tr>' % columns]
    if layout["boxes"]:
        cells, at = [], 0
        for box in layout["boxes"]:
            scale = columns // box["columns"]
            cells += [cell(scale)] * (box["first"] - at)
            mark = "&#9675; " if box["kind"] == "angle" else "&#9633; "
            cells.append(cell(box["span"] * scale, " &nbsp; ".join(mark + esc(t) for t in box["toggles"]),
                              ' align="center" bgcolor="#ece9d8"'))
            at = box["first"] + box["span"]
        out.append("<tr>%s</tr>" % "".join(cells))
    for row in layout["rows"]:
        scale = columns // row["columns"]
        cells = [cell(scale)] * row["first"]
        for key in row["keys"]:
            cells.append(cell(scale, '<font color="%s"><b>%s</b></font>' % (key["colour"], esc(key["caption"])),
                              ' align="center"'))
        out.append("<tr>%s</tr>" % "".join(cells))
    out.append("</table>")
    return "\n".join(out)


def layouts_section():
    parts = []
    for layout in keypad_layouts():
        name = layout["name"]
        parts.append('<h3><a name="lay-%s"></a>%s</h3>' % (name.lower(), T(name, "a keypad's name")))
        parts.append("<p>%s</p>" % T(LAYOUT_TEXT[name], "the keypad " + name))
        parts.append(keypad_table(layout))
    return "\n".join(parts)


def cli_section():
    usage = run_cli(["--help"])
    samples = []
    for args in (["2*3^2", "pmt(0.01, 12, 1000, 0, 0)"], ["--angle", "rad", "sin(pi()/2)"],
                 ["--set", "X=3", "X^2+1"], ["--bool", "string", "1<2"]):
        shown = " ".join(a if re.fullmatch(r"[-\w=]+", a) else "'%s'" % a for a in args)
        samples.append("$ tallybox-eval %s\n%s" % (shown, run_cli(args)))
    return usage, "\n".join(samples)


def cli_lines_sample():
    """Lines from the input: a comment, an assignment, Ans and an error in its place."""
    lines = ["rate := 5%  # a year", "1000*(1+rate)^2", "", "Ans-1000", "1/0"]
    shown = " ".join("'%s'" % line for line in lines)
    return "$ printf '%%s\\n' %s | tallybox-eval --inline-errors\n%s" % (
        shown, run_cli(["--inline-errors"], "\n".join(lines) + "\n"))


def run_cli(args, lines=None):
    p = subprocess.run([EVAL] + args, capture_output=True, text=True, encoding="latin-1",
                       input=lines, env=dict(os.environ, LC_ALL="C"))
    return (p.stdout + p.stderr).rstrip("\n")


# ---------------------------------------------------------------------------------------

def messages_rows():
    rows = []
    for message, meaning, marker in MESSAGES:
        expr, sets, expected = parse_marker(marker)
        got = run(expr, sets)
        check(expr, sets, expected, got)
        plain = html.unescape(message)
        shown = subst(T("%1 (three blanks)", "an example of a message"), code(expr)) if not expr.strip() else code(expr)
        if got != plain:
            example = subst(T("Example: %1 gives %2", "an example of a message"), shown, code(got))
        else:
            example = subst(T("Example: %1", "an example of a message"), shown)
        meaning = T(meaning, "what the message %s means" % plain.strip())
        generic = re.sub(r" (n|X|NAME\.|name\()$", lambda m: " <i>%s</i>" % m.group(1), esc(plain))
        rows.append("<tr><td><code>%s</code></td><td>%s<br>%s</td></tr>" % (generic, meaning, example))
    return "\n".join(rows)


def operator_rows():
    """The operators in their order, from the table tallybox-eval's --help and man page print."""
    rows = []
    for order, op in enumerate(tables()["operators"], 1):
        symbols = " ".join(code(s) for s in op["symbols"].split(" "))
        example = fill("{{%s ~ %s}}" % (op["example"], op["expected"]))
        rows.append("<tr><td>%d</td><td>%s</td><td>%s</td><td>%s</td></tr>"
                    % (order, symbols, esc(T(op["meaning"], "an operator's meaning")), example))
    return "\n".join(rows)


def generate():
    """The page in the language of LANGUAGE."""
    # The template first, so that the catalogues list its texts in the page's order.
    with open(TEMPLATE_FILE, encoding="utf-8") as f:
        template = translate_html(f.read(), "the page")
    functions, names = function_tables()
    usage, samples = cli_section()
    parts = {
        "count": str(len(names)),
        "index": function_index(names),
        "functions": functions,
        "layouts": layouts_section(),
        "cli_samples": esc(samples).replace("&nbsp;", " "),
        "cli_usage": esc(usage).replace("&nbsp;", " "),
        "cli_lines": esc(cli_lines_sample()).replace("&nbsp;", " "),
        "messages": messages_rows(),
        "operators": operator_rows(),
    }
    text = fill(template)
    for name, value in parts.items():
        text = text.replace("@@%s@@" % name, value)
    # Plain ASCII keeps the file readable whatever encoding the help window assumes.
    return text.encode("ascii", "xmlcharrefreplace").decode("ascii")


def mask_random(text):
    return re.sub(r'<span class="random">[^<]*</span>', '<span class="random"></span>', text)


def page_file(code):
    return OUTPUT if code is None else os.path.join(HERE, "tallybox_%s.hlp" % code)


def main():
    global EVAL, TABLES, LANGUAGE
    ap = argparse.ArgumentParser(description="Write the Tallybox help pages from the engine's own results.")
    ap.add_argument("--eval", help="path of tallybox-eval (default: build it in build/help)")
    ap.add_argument("--tables", help="path of tallybox_tables (default: build it in build/help)")
    ap.add_argument("--check", action="store_true",
                    help="only compare with the committed pages and catalogues")
    ap.add_argument("--add-language", metavar="CODE", help="start the catalogue help_CODE.po")
    ap.add_argument("--finished", metavar="CODE",
                    help="only check that help_CODE.po has no untranslated, fuzzy or stale entry")
    args = ap.parse_args()
    if args.finished:
        todo = unfinished(read_catalogue(CATALOGUE % args.finished))
        for e in todo:
            print("help_%s.po: not finished: %s" % (args.finished, e["msgid"][:100]), file=sys.stderr)
        print("help_%s.po: %d entries to translate" % (args.finished, len(todo)), file=sys.stderr)
        return 1 if todo else 0
    if args.add_language:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", args.add_language):
            sys.exit("a language code is two or three small letters, maybe _ and a region: de, pt_BR")
        if not os.path.exists(CATALOGUE % args.add_language):
            with open(CATALOGUE % args.add_language, "w", encoding="utf-8") as f:
                f.write("")
    EVAL = args.eval or build_tool("cli", "tallybox-eval")
    TABLES = args.tables or build_tool(os.path.join("tools", "tables"), "tallybox_tables")

    # English first: it collects every text the catalogues hold.
    wanted = {None: generate()}
    catalogues = {}
    for code in languages():
        old = read_catalogue(CATALOGUE % code)
        catalogues[code] = write_catalogue(code, old)
        LANGUAGE = {e["msgid"]: e["msgstr"] for e in old
                    if e["msgid"] and e["msgstr"] and not e["fuzzy"] and not e["obsolete"]}
        wanted[code] = generate().replace("<html>", '<html lang="%s">' % code.replace("_", "-"), 1)
    LANGUAGE = None
    for line in sorted(set(CHANGED)):
        print("CHANGED " + line, file=sys.stderr)
    files = {page_file(code): text for code, text in wanted.items()}
    files.update({CATALOGUE % code: text for code, text in catalogues.items()})
    if args.check:
        stale = []
        for path, text in files.items():
            try:
                with open(path, encoding="utf-8") as f:
                    now = f.read()
            except FileNotFoundError:
                now = None
            if now is None or mask_random(now) != mask_random(text):
                stale.append(os.path.basename(path))
        print("%s differ: run make-help.py" % ", ".join(stale) if stale else
              "the help's pages and catalogues are up to date", file=sys.stderr)
        return 0 if not stale and not CHANGED else 1
    for path, text in files.items():
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print("wrote %d pages and %d catalogues (%d examples run)" % (len(wanted), len(catalogues), len(_cache)),
          file=sys.stderr)
    return 1 if CHANGED else 0


if __name__ == "__main__":
    sys.exit(main())
