#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
"""Writes tallybox.hlp, the help file of Tallybox, next to this script.

Every example result in the help is the output of the real engine: the script runs each
example through the command-line evaluator tallybox-eval (C locale, angles in degrees as in
the main window) and writes what it prints. Where the text below names the result it
expects (after "~"), a different output is reported on stderr, so a change in the engine
shows up here instead of slipping into the help unnoticed.

Usage (from anywhere):
    calculator/app/help/make-help.py            build tallybox-eval if needed, write tallybox.hlp
    calculator/app/help/make-help.py --check    exit 1 if tallybox.hlp is not what would be written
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
"""

import argparse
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

EVAL = None          # path of tallybox-eval, set in main()
TABLES = None        # path of tallybox_tables, set in main()
CHANGED = []         # examples whose output differs from what the text expects
_cache = {}
_tables = None       # what tallybox_tables printed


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
        return "%s gives %s" % (code(expr), code(got))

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
        parts.append('<h3><a name="%s"></a>%s</h3>' % (anchor, title))
        parts.append(fill(intro))
        parts.append('<table border="1" cellspacing="0" cellpadding="4" width="100%">')
        parts.append('<tr><th width="62%">Function and what it does</th><th width="38%">Example</th></tr>')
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
                result = '<code><span class="random">%s</span></code>, for example' % esc(got)
            else:
                check(example, (), expected, got)
                result = code(got)
            forms = "<br>".join("<b>%s</b>" % code(f) for f in row["forms"])
            parts.append('<tr><td><a name="f-%s"></a>%s<br>%s</td><td>%s<br>gives %s</td></tr>'
                         % (name, forms, fill(row["summary"]), code(example), result))
        parts.append("</table>")
        parts.append('<p class="top"><a href="#contents">Contents</a> &middot; <a href="#index">Function index</a></p>')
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
        parts.append('<h3><a name="lay-%s"></a>%s</h3>' % (name.lower(), name))
        parts.append("<p>%s</p>" % LAYOUT_TEXT[name])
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
        shown = "%s (three blanks)" % code(expr) if not expr.strip() else code(expr)
        example = "Example: %s" % shown
        if got != plain:
            example += " gives %s" % code(got)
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
                    % (order, symbols, esc(op["meaning"]), example))
    return "\n".join(rows)


def generate():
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
    with open(TEMPLATE_FILE, encoding="utf-8") as f:
        text = fill(f.read())
    for name, value in parts.items():
        text = text.replace("@@%s@@" % name, value)
    # Plain ASCII keeps the file readable whatever encoding the help window assumes.
    return text.encode("ascii", "xmlcharrefreplace").decode("ascii")


def mask_random(text):
    return re.sub(r'<span class="random">[^<]*</span>', '<span class="random"></span>', text)


def main():
    global EVAL, TABLES
    ap = argparse.ArgumentParser(description="Write the Tallybox help file from the engine's own results.")
    ap.add_argument("--eval", help="path of tallybox-eval (default: build it in build/help)")
    ap.add_argument("--tables", help="path of tallybox_tables (default: build it in build/help)")
    ap.add_argument("--check", action="store_true", help="only compare with the committed tallybox.hlp")
    args = ap.parse_args()
    EVAL = args.eval or build_tool("cli", "tallybox-eval")
    TABLES = args.tables or build_tool(os.path.join("tools", "tables"), "tallybox_tables")

    text = generate()
    for line in CHANGED:
        print("CHANGED " + line, file=sys.stderr)
    if args.check:
        with open(OUTPUT, encoding="ascii") as f:
            same = mask_random(f.read()) == mask_random(text)
        print("tallybox.hlp is up to date" if same else "tallybox.hlp differs: run make-help.py", file=sys.stderr)
        return 0 if same and not CHANGED else 1
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print("wrote %s (%d examples run)" % (OUTPUT, len(_cache)), file=sys.stderr)
    return 1 if CHANGED else 0


if __name__ == "__main__":
    sys.exit(main())
