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
                            "-DTALLYBOX_ENGINE_ONLY=ON", "-DTALLYBOX_BENCH=OFF"], check=True,
                           stdout=subprocess.DEVNULL)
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
# result come from the engine's own table (printed by tallybox_tables); here is only what the
# help says about a family as a whole. The example of a rand row is random: its expected
# result reads "RANDOM a b", and --check ignores the number shown.

FAMILIES = [
    ("math", "fam-math", "Mathematical and trigonometric functions", """
<p>All arguments are numbers. The trigonometric functions <code>sin</code>, <code>cos</code> and
<code>tan</code> take their angle, and <code>asin</code>, <code>acos</code>, <code>atan</code> and
<code>atan2</code> give theirs, in the angle unit chosen with the Deg, Rad and Grad buttons
(degrees when Tallybox starts). The hyperbolic functions, <code>degrees</code> and
<code>radians</code> do not depend on the angle unit.</p>
<p>The rounding functions work on the decimal value you see: {{rounddown(0.29, 2) ~ 0.29}} and
{{round(2.675, 2) ~ 2.68}}. Where a value lies exactly halfway, <code>round</code> and
<code>fix</code> go to the even neighbour.</p>
"""),
    ("financial", "fam-fin", "Financial functions", """
<p>Money follows the cash-flow convention: what you pay out is negative, what you receive is
positive. A loan of 1000 that you receive (pv = 1000) therefore has negative payments.</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Argument</th><th>Meaning</th></tr>
<tr><td><code>rate</code></td><td>interest rate per period, as a fraction: 0.01 for 1% a month</td></tr>
<tr><td><code>nper</code></td><td>number of payment periods (a whole number)</td></tr>
<tr><td><code>per</code></td><td>the period asked about, from 1 (a whole number)</td></tr>
<tr><td><code>pmt</code></td><td>the payment made each period</td></tr>
<tr><td><code>pv</code>, <code>fv</code></td><td>present value (the amount at the start) and future value (the balance
wanted after the last payment; 0 to pay off a loan)</td></tr>
<tr><td><code>type</code></td><td>0 when payments fall at the end of each period, 1 at the beginning</td></tr>
<tr><td><code>cost</code>, <code>salvage</code>, <code>life</code></td><td>cost of an asset, its value at the end of its life,
and its life in periods (a whole number)</td></tr>
<tr><td><code>period</code></td><td>the depreciation period asked about, from 1 (a whole number)</td></tr>
</table>
<p>Every argument must be given; there are no optional ones (write 0 for an fv or a type you do
not need). Arguments described as whole numbers must be written without a fraction:
2.5 periods fail.</p>
"""),
    ("statistical", "fam-stat", "Statistical and combinatorial functions", """
<p>The statistical functions take one or more numbers. <code>combin</code> and <code>permut</code>
take two whole numbers n and k, with k from 0 to n and n from 1 to 1754.</p>
"""),
    ("logical", "fam-logic", "Logical functions", """
<p>A truth value is the result of a comparison, <code>True</code>, <code>False</code>,
<code>true()</code> or <code>false()</code>. The main window shows True as -1 and False as 0.
<code>and</code>, <code>or</code> and <code>not</code> also accept the texts "1" and "0" and
variables that hold 1 or 0, but not a plain number: {{and(1 < 2, 5) ~ Parameter mismatch for function AND.}}.
The condition of <code>if</code> must be a truth value.</p>
"""),
    ("text", "fam-text", "Text functions", """
<p>Texts are written in double quotes. A text argument must be a text: a number is not accepted
({{upper(5) ~ Parameter mismatch for function UPPER.}}; write <code>"5"</code>), and a variable
given where a text is expected stands for its own name, not its value. Positions count from 1.
Changes and comparisons of letter case concern the letters A to Z only.</p>
"""),
    ("conversion", "fam-conv", "Unit conversions", """
<p>Each takes one number. Opposite conversions use the same factor, so converting forth and
back returns the value. Note the factors: a pound is taken as 1/2.2 kg, a gallon is the
imperial gallon (4.54609 litres), a fluid ounce is 28.4 ml, and kelvins are Celsius plus 273.</p>
"""),
    ("bits", "fam-bits", "Bit functions", """
<p>The bit functions work on 32-bit whole numbers (from -2147483648 to 2147483647) written
without a fraction. Bit 1 is the lowest bit, bit 32 the sign bit.</p>
"""),
    ("notation", "fam-notation", "Roman numerals, credit card check and number to words", ""),
]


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
# The keypad layouts come from the panel's own tables, printed by tallybox_tables; only the
# prose about each layout lives here.

LAYOUT_TEXT = {
    "Standard": "The plain desk calculator: digits, the four operations, percent, square root and "
       "reciprocal of the current result, and the variables X and Y. There is no comma and there are "
       "no parentheses; type them on the keyboard when you need them.",
    "Scientific": "Adds the mathematical functions, parentheses and the comma, the Inv and Hyp boxes for the "
       "inverse and hyperbolic sine, cosine and tangent, and the angle unit. Here sqrt inserts "
       "<code>sqrt(</code> like the other function keys; Exp inserts <code>Exp(</code>, the "
       "exponential function e<sup>x</sup> (to enter 2&times;10<sup>3</sup> type <code>2e3</code>).",
    "Financial": "A key for each of the financial functions, and CrCd, which inserts "
       "<code>creditcardtype(</code>.",
    "Statistical": "A key for each statistical function except average (type it), and combin and permut. "
       "Separate the values with the comma key: <code>median(4,1,3,2)</code>.",
    "Extended": "The layout Tallybox starts with: a compact keypad with the common scientific functions, "
       "the third variable Z with its ->Z key, and the Inv box, which turns sin, cos, tan, sinh, "
       "cosh and tanh into asin, acos, atan, asinh, acosh and atanh. comb inserts "
       "<code>combin()</code> and perm <code>Permut()</code>: press Back once to remove the closing "
       "parenthesis before you enter the two numbers. There is no comma key: type the comma on the "
       "keyboard (for example for <code>log(8,2)</code> or <code>Power(2,10)</code>).",
}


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

STYLE = """
body { font-family: sans-serif; }
h1 { color: #003366; }
h2 { color: #003366; margin-top: 18px; }
h3 { color: #336699; margin-top: 14px; }
code { font-family: monospace; }
pre { font-family: monospace; background-color: #f2f2f2; }
th { background-color: #e4e8ee; text-align: left; }
p.top { font-size: small; }
"""

TEMPLATE = """<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Tallybox Help</title>
<style type="text/css">@@style@@</style>
</head>
<body>
<a name="contents"></a>
<h1>Tallybox Help</h1>
<p>Tallybox is an expression calculator: you build a calculation on the keypad or type it,
press <b>=</b> or Enter, and the result takes the place of what you wrote.</p>

<h2>Contents</h2>
<ul>
<li><a href="#entering">Entering a calculation</a>
 <ul>
 <li><a href="#keys">The keys</a></li>
 <li><a href="#keyboard">Typing on the keyboard</a></li>
 <li><a href="#xyz">Keeping results: -&gt;X, -&gt;Y, -&gt;Z</a></li>
 <li><a href="#shown-errors">When something is wrong</a></li>
 <li><a href="#copy">Copy and Paste</a></li>
 <li><a href="#undo">Undo</a></li>
 <li><a href="#history">History</a></li>
 <li><a href="#plot">Plot: functions and loans</a></li>
 <li><a href="#settings">What Tallybox remembers, and starting it</a></li>
 </ul></li>
<li><a href="#language">What you can write</a>
 <ul>
 <li><a href="#numbers">Numbers</a></li>
 <li><a href="#texts">Texts</a></li>
 <li><a href="#truth">True and False</a></li>
 <li><a href="#variables">Variables</a></li>
 <li><a href="#operators">Operators and their order</a></li>
 <li><a href="#signs">Signs</a></li>
 <li><a href="#percent">Percent</a></li>
 <li><a href="#calls">Function calls</a></li>
 <li><a href="#comparisons">Comparisons</a></li>
 </ul></li>
<li><a href="#functions">Functions</a>
 <ul>
 <li><a href="#index">Function index (A to Z)</a></li>
 <li><a href="#fam-math">Mathematical and trigonometric</a></li>
 <li><a href="#fam-fin">Financial</a></li>
 <li><a href="#fam-stat">Statistical and combinatorial</a></li>
 <li><a href="#fam-logic">Logical</a></li>
 <li><a href="#fam-text">Text</a></li>
 <li><a href="#fam-conv">Unit conversions</a></li>
 <li><a href="#fam-bits">Bits</a></li>
 <li><a href="#fam-notation">Roman numerals, credit card check, number to words</a></li>
 </ul></li>
<li><a href="#layouts">The five keypads</a>
 <ul>
 <li><a href="#lay-standard">Standard</a></li>
 <li><a href="#lay-scientific">Scientific</a></li>
 <li><a href="#lay-financial">Financial</a></li>
 <li><a href="#lay-statistical">Statistical</a></li>
 <li><a href="#lay-extended">Extended</a></li>
 </ul></li>
<li><a href="#cli">Calculating from the command line: tallybox-eval</a></li>
<li><a href="#messages">Error messages</a></li>
</ul>

<!-- ================================================================== -->
<h2><a name="entering"></a>Entering a calculation</h2>
<p>The display at the top of the keypad shows the calculation as you build it (<code>0.</code>
when it is empty). Click the keys, type on the keyboard, or mix both: every key adds its text
at the end of the calculation. Then press <b>=</b> or Enter. The result replaces the
calculation, so you can carry on from it: after <code>1+2</code> <b>=</b> the display shows
3, and pressing <b>*</b> 4 <b>=</b> then gives 12.</p>

<h3><a name="keys"></a>The keys</h3>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th width="28%">Key</th><th width="72%">What it does</th></tr>
<tr><td>0 to 9, <b>.</b></td><td>Digits and the decimal separator (shown as your regional settings
write it).</td></tr>
<tr><td><b>+ - * /</b> <b>%</b></td><td>Add the operator. <b>*</b> multiplies, <b>/</b> divides,
<b>%</b> is per cent (see <a href="#percent">Percent</a>).</td></tr>
<tr><td><b>( ) ,</b></td><td>Parentheses, and the comma that separates the arguments of a
function.</td></tr>
<tr><td><b>=</b></td><td>Works out the calculation and shows the result in its place.</td></tr>
<tr><td><b>C</b></td><td>Clears the calculation; the display shows <code>0.</code></td></tr>
<tr><td><b>Back</b></td><td>Removes the last character.</td></tr>
<tr><td>Function keys (sin, ln, pmt, median, ...)</td><td>Add the function's name and an opening
parenthesis, for example <code>sin(</code>. Enter the argument and close the parenthesis; a
missing closing parenthesis at the end is added for you. Press the function key
<i>before</i> its argument: <b>2</b> followed by <b>sin</b> gives <code>2sin(</code>, which is an
error.</td></tr>
<tr><td><b>x^y</b></td><td>Adds <code>Power(</code>: enter the base, a comma and the exponent.</td></tr>
<tr><td><b>PI</b></td><td>Adds <code>pi()</code>, the number &pi;.</td></tr>
<tr><td><b>sqrt</b> (Standard keypad), <b>1/x</b>, <b>+/-</b></td><td>Act at once on the whole
calculation: they work out its square root, its reciprocal or its negative and show the result.
{{sqrt(9) ~ 3}}; <code>1/(4)</code> gives [[1/(4) ~ 0.25]]; <code>-(5)</code> gives [[-(5) ~ -5]].
On the other keypads sqrt adds <code>sqrt(</code> like any function key.</td></tr>
<tr><td><b>Inv</b>, <b>Hyp</b></td><td>Change the sin, cos and tan keys (and on the Extended keypad
also sinh, cosh, tanh): Inv gives the inverse functions asin, acos, atan; Hyp (Scientific keypad)
the hyperbolic ones sinh, cosh, tanh; both together asinh, acosh, atanh. The key then adds the name
it shows.</td></tr>
<tr><td><b>Deg</b>, <b>Rad</b>, <b>Grad</b></td><td>The angle unit of sin, cos and tan and of the
results of asin, acos, atan and atan2: degrees (a full turn is 360), radians (2&pi;) or
gradians (400). Tallybox starts in degrees the first time; the setting is the same on every
keypad, and F2, F3 and F4 choose it from the keyboard.
With degrees {{sin(30) ~ 0.5}}; with radians <code>sin(30)</code> gives
[[sin(30) | --angle=rad ~ -0.988031624092862]].</td></tr>
<tr><td><b>X</b>, <b>Y</b>, <b>Z</b></td><td>Add the name of a variable, to use a result kept earlier.</td></tr>
<tr><td><b>-&gt;X</b>, <b>-&gt;Y</b>, <b>-&gt;Z</b></td><td>Work out the calculation like <b>=</b>
and keep the result in X, Y or Z (see below).</td></tr>
</table>

<h3><a name="keyboard"></a>Typing on the keyboard</h3>
<p>Whatever you type goes into the calculation, whichever key you clicked last.</p>
<ul>
<li><b>Enter</b> (either one) is the same as <b>=</b>.</li>
<li><b>Esc</b> and <b>Delete</b> clear the calculation, like <b>C</b>.</li>
<li><b>Backspace</b> deletes the character before the typing position.</li>
<li>The <b>Left</b> and <b>Right</b> arrow keys move the typing position within the calculation,
so you can type a correction in the middle. The display does not show the typing position, and
clicking a key always adds at the end.</li>
<li>The <b>Up</b> and <b>Down</b> arrow keys step through the calculations worked out before, as in
a shell (see <a href="#history">History</a>).</li>
<li><b>Ctrl+Z</b> undoes (see <a href="#undo">Undo</a>).</li>
<li><b>F2</b>, <b>F3</b> and <b>F4</b> choose degrees, radians and gradians (<b>View, Degrees</b>,
<b>Radians</b>, <b>Grads</b>); <b>F5</b> and <b>F6</b> switch <b>Inv</b> and <b>Hyp</b> (<b>View,
Inverse</b> and <b>Hyperbolic</b>, where the keypad has those boxes). They work while you type.</li>
<li><b>Ctrl+H</b> shows or hides the history (<b>View, History</b>).</li>
<li><b>Ctrl+P</b> opens the Plot window (<b>View, Plot</b>; see <a href="#plot">Plot</a>).</li>
<li>The decimal key of the numeric keypad types the decimal separator of your regional
settings.</li>
<li><b>F1</b> opens this help.</li>
</ul>

<h3><a name="xyz"></a>Keeping results: -&gt;X, -&gt;Y, -&gt;Z</h3>
<p><b>-&gt;X</b> works out the calculation, shows the result and keeps it in the variable X;
<b>-&gt;Y</b> and <b>-&gt;Z</b> do the same for Y and Z (Z is on the Extended keypad, but you can
type Z on any keypad). Use the kept value by pressing <b>X</b>, <b>Y</b> or <b>Z</b> (or typing
the letter) in a later calculation. For example: 5 <b>-&gt;X</b>, then <code>X*2</code> <b>=</b>
gives 10. The values stay until you close Tallybox; storing again replaces them.</p>
<p>Before anything is stored, a variable has no value: <code>X</code> on its own gives
<code>Variable not defined: X</code>. If the calculation fails, its error message is what gets
stored, and calculating with that X fails too.</p>

<h3><a name="shown-errors"></a>When something is wrong</h3>
<p>A calculation that cannot be worked out shows an error message in its place, for example
{{1/0}} or {{2 3}} (two numbers with nothing between them). Press <b>C</b> and start again, or
Ctrl+Z to get the calculation back and correct it. A message too long for the display shows its
beginning and ends in "&hellip;"; point at the display to read all of it. A long calculation shows
its end, with "&hellip;" at the left where the beginning is hidden.
The <a href="#messages">Error messages</a> section explains each message.</p>

<h3><a name="copy"></a>Copy and Paste</h3>
<p><b>Edit, Copy</b> (Ctrl+C) remembers the calculation or result on display and also puts it on
the system clipboard, so you can paste it into other programs. <b>Edit, Paste</b> (Ctrl+V) adds
what Tallybox remembered at the end of the calculation; you can paste it as often as you like.
When Tallybox has remembered nothing yet, Paste adds the text of the system clipboard (copied in
another program), on one line.</p>

<h3><a name="undo"></a>Undo</h3>
<p><b>Edit, Undo</b> (Ctrl+Z) after <b>=</b> or Enter brings back the calculation that was worked
out, so you can correct it; after <b>C</b>, Esc or Delete it brings back what was cleared. Undo
again to return to the result. While you type, Ctrl+Z undoes the typing.</p>

<h3><a name="history"></a>History</h3>
<p>Every calculation worked out with <b>=</b> or Enter is kept in the history with its result;
one that gave an error is kept too, marked "error". <b>View, History</b> (Ctrl+H) shows the list
beside the keypad, newest last; drag the window's right edge to make it wider. Double-click an
entry, or select it and press Enter, to put its calculation back on display for editing.
Right-click an entry to copy its result or its calculation. The <b>Up</b> and <b>Down</b> keys
bring back earlier calculations in the display even while the list is hidden.</p>
<p>The history keeps the last 1,000 calculations and is still there when you start Tallybox
again. It is kept in the file <code>tallybox/history</code> of your data folder
(<code>~/.local/share</code>, or <code>$XDG_DATA_HOME</code> where that is set). <b>Edit, Clear
History</b> empties it.</p>

<h3><a name="plot"></a>Plot: functions and loans</h3>
<p><b>View, Plot</b> (Ctrl+P) opens the Plot window beside the calculator. It has two tabs,
<b>Function</b> and <b>Loan</b>.</p>
<p><img src="tallybox-plot-function.png" width="480" alt="The Function tab: three curves"></p>
<p>On the <b>Function</b> tab, type up to three calculations in <code>X</code> in <b>Function 1</b>
to <b>Function 3</b>; each curve has the colour shown beside its field. <b>From</b> and <b>To</b>
give the range of X (-10 to 10 at first). The range of Y is fitted to the curves while
<b>Automatic</b> is ticked; clear it to type a range of your own. The curves use the calculator's
angle unit and its variables Y and Z, and are drawn again a moment after you stop typing. A
calculation that cannot be read is reported under the plot, with its error message.</p>
<p>Where a calculation fails (a division by zero, a square root of a negative number, a text
result) the curve has a gap, and a pole such as <code>tan(X)</code> at 90 degrees shows as two
branches, never as a line joining them. Rest the pointer on the plot to read X and each curve's
value under it (<code>f1</code>, <code>f2</code>, <code>f3</code>; "none" in a gap). Turn the
wheel to zoom about the pointer, drag to move the plot, and press Home (or right-click,
<b>Home</b>) to go back to the ranges typed.</p>
<p><img src="tallybox-plot-loan.png" width="480" alt="The Loan tab: the schedule and its chart"></p>
<p>The <b>Loan</b> tab takes the rate per period, the number of periods (1 to 1,000), the present
value, the future value and the type (0: payments at the end of each period, 1: at the beginning),
as <a href="#f-pmt">pmt</a> does; each field may be a calculation, such as <code>0.06/12</code>
for 6% a year paid monthly. It shows the payment, a table of each period's payment, interest,
principal and balance worked out with <a href="#f-ipmt">ipmt</a> and <a href="#f-ppmt">ppmt</a>
(so they agree with those functions to the last digit), the totals, and a bar chart of the
interest and principal of each period. At a rate of 0, where <code>pmt</code> gives no result, the
schedule has no interest.</p>
<p><b>File, Export Picture</b> (Ctrl+E, or right-click the picture) saves the plot, or on the Loan
tab the chart, as a PNG or SVG file; <b>File, Copy Picture</b> (Ctrl+Shift+C) puts it on the
clipboard; <b>File, Export Table as CSV</b> saves the loan's table with its totals (where the
decimal separator is a comma, the columns are separated with semicolons). The window remembers its
fields and its size for the next start.</p>
<p>A plot can also be drawn into a file without any window, from the command line:
<code>tallybox --plot 'sin(X)' --from 0 --to 360 --export out.png --size 600x400</code> (see
below).</p>

<h3><a name="settings"></a>What Tallybox remembers, and starting it</h3>
<p>When you close Tallybox it remembers the keypad, the angle unit, whether the history is shown
and where the window was, and starts that way next time (a position on a screen that is no longer
there is ignored). Start it with <code>tallybox --reset-settings</code> to begin from the
defaults: the Extended keypad, degrees, no history list, the window centred.</p>
<ul>
<li><code>tallybox --layout scientific</code> starts with that keypad (<code>standard</code>,
<code>scientific</code>, <code>financial</code>, <code>statistical</code> or
<code>extended</code>).</li>
<li><code>tallybox --plot 'sin(X)' --from 0 --to 360 --export out.png --size 600x400</code>
draws a plot into a PNG or SVG file (the name's ending decides) and shows no window.
<code>--plot</code> may be given up to three times; <code>--from</code> and <code>--to</code>
give the range of X (default -10 to 10), <code>--angle deg</code>, <code>rad</code> or
<code>grad</code> the angle unit (default degrees) and <code>--size</code> the picture's size in
pixels (default 800x600). It works without a display too. When a calculation cannot be read,
Tallybox prints <code>tallybox:</code> and the message, and ends with status 1.</li>
<li><code>tallybox --version</code> prints the version, <code>tallybox --help</code> the
options.</li>
</ul>

<p class="top"><a href="#contents">Contents</a></p>

<!-- ================================================================== -->
<h2><a name="language"></a>What you can write</h2>
<p>A calculation is made of numbers, texts, variables, operators, parentheses and function calls.
Blanks between them do not matter, except where noted.</p>

<h3><a name="numbers"></a>Numbers</h3>
<p>Numbers are written with digits and the decimal separator of your regional settings (this help
writes a point). A power of ten can follow an <code>e</code> or <code>E</code>:
{{2e3 ~ 2000}}, {{1.5E-3 ~ 0.0015}}. A number may start with its separator: {{.5 ~ 0.5}}.
Where the decimal separator is a comma, the arguments of a function are separated with a
semicolon instead, and the comma key of the keypad shows <b>;</b>: <code>max(1,5; 2)</code>.</p>
<p>Results carry up to 15 significant digits, and so does every step of a calculation:
{{1/3 ~ 0.333333333333333}}, and {{1/3*3 ~ 0.999999999999999}}. Very large and very small results
are written with a power of ten: {{10^20 ~ 1E20}}, {{1/100000 ~ 1E-5}}.</p>

<h3><a name="texts"></a>Texts</h3>
<p>A text is written in double quotes: <code>"Total"</code>. To put a double quote inside a text,
write it twice: {{&quot;He said &quot;&quot;hi&quot;&quot;&quot; ~ He said &quot;hi&quot;}}. Texts are joined with <code>&amp;</code>:
{{"Tally" & "box" ~ Tallybox}}. A number cannot be joined directly; write it as a text.
The <a href="#fam-text">text functions</a> work on texts.</p>

<h3><a name="truth"></a>True and False</h3>
<p><code>True</code> and <code>False</code> are the two truth values. Comparisons and the
<a href="#fam-logic">logical functions</a> give them, and <code>if</code> chooses by them. The main
window shows True as -1 and False as 0: {{1<2 ~ -1}}. In arithmetic True counts as 1 and False as
0: {{True+1 ~ 2}}.</p>

<h3><a name="variables"></a>Variables</h3>
<p>A variable is a name made of letters, digits and underscores, not starting with a digit; capital
and small letters are the same (<code>x</code> is <code>X</code>). The keypad stores results in
X, Y and Z (<a href="#xyz">-&gt;X, -&gt;Y, -&gt;Z</a>); the command-line evaluator can give any
name a value. With X holding 3: {{X*2+1 | X=3 ~ 7}}.</p>
<p>A variable holding a text shows that text when it is the whole calculation, but the text
functions and <code>&amp;</code> take the variable's name instead of its value.</p>

<h3><a name="operators"></a>Operators and their order</h3>
<p>Operators are applied in this order, from the first (tightest) to the last. Use parentheses to
change it: {{(1+2)*3 ~ 9}}. Parentheses left open at the end are closed for you:
{{(1+2 ~ 3}}.</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Order</th><th>Operator</th><th>Meaning</th><th>Example</th></tr>
<tr><td>1</td><td><code>**</code></td><td>Power of ten: <code>a**b</code> is a &times;
10<sup>b</sup>. Both sides must be numbers written out, and b a whole number.</td><td>{{2**3 ~ 2000}}</td></tr>
<tr><td>2</td><td><code>^</code></td><td>Power. Several in a row are worked out from the
left.</td><td>{{2*3^2 ~ 18}}<br>{{2^3^2 ~ 64}}</td></tr>
<tr><td>3</td><td><code>*</code> <code>/</code></td><td>Multiply, divide; from the left.</td><td>{{7/2*2 ~ 7}}</td></tr>
<tr><td>4</td><td><code>+</code> <code>-</code></td><td>Add, subtract; from the left.</td><td>{{1+2*3 ~ 7}}</td></tr>
<tr><td>5</td><td><code>&amp;</code></td><td>Join texts.</td><td>{{"a" & "b" ~ ab}}</td></tr>
<tr><td>6</td><td><code>= &lt;&gt; &lt; &gt; &lt;= &gt;=</code></td><td>Compare: equal, not equal,
less, greater, less or equal, greater or equal.</td><td>{{1+1=2 ~ -1}}</td></tr>
</table>
<p>The per cent sign <code>%</code> and the signs before a number are explained below.</p>

<h3><a name="signs"></a>Signs</h3>
<p>A minus (or plus) at the start of the calculation, or right after an operator, an opening
parenthesis or a comma, belongs to what follows it, a number, a variable, a parenthesis or a
function call, and binds tighter than any operator. So {{-2^2 ~ 4}} (the square of -2), and
with X holding 3, {{-X^2 | X=3 ~ 9}}. To subtract the square, write {{-(2^2) ~ -4}} or
{{0-2^2 ~ -4}}. Signs also work after operators: {{2*-3 ~ -6}}, {{2^-1 ~ 0.5}}, and two minus
signs make a plus: {{3--2 ~ 5}}.</p>

<h3><a name="percent"></a>Percent</h3>
<p><code>%</code> after a number, a variable or a closing parenthesis divides it by 100:
{{50% ~ 0.5}}. It acts on that value alone, so {{200+10% ~ 200.1}}: 10% is simply 0.1.
For 10 per cent of 200 multiply: {{200*10% ~ 20}}.</p>

<h3><a name="calls"></a>Function calls</h3>
<p>A function is called by its name followed at once by <code>(</code>, its arguments separated
by commas, and <code>)</code>: {{max(3, 7, 2) ~ 7}}. There must be no blank between the name and
the parenthesis, and the name is the same in capitals or small letters ({{Sin(30) ~ 0.5}}). A
function without arguments still needs its parentheses: <code>pi()</code>. Calls can be nested and
used like numbers: {{2+abs(-1) ~ 3}}. Multiplication is never implied: write
<code>2*sin(30)</code>, not <code>2sin(30)</code>. All @@count@@ functions are listed under
<a href="#functions">Functions</a>.</p>

<h3><a name="comparisons"></a>Comparisons</h3>
<ul>
<li>Two numbers are compared by value: {{10<9 ~ 0}}.</li>
<li>Two texts are compared character by character, letter case counting; capital letters come
before small ones, and a text that is the start of a longer one is the smaller:
{{"abc"<"abd" ~ -1}}, {{"Z"<"a" ~ -1}}, {{"ab"<"abc" ~ -1}}. Digits in texts are characters, not
values: {{"10"<"9" ~ -1}}.</li>
<li>A number is always smaller than a text, and never equal to one: {{5<"abc" ~ -1}},
{{5="5" ~ 0}}.</li>
<li>A variable is compared by its value when it holds a number. A name that has no value counts
as a text.</li>
<li>Comparisons in a row are worked out from the right, so <code>1&lt;2&lt;3</code> compares 1
with the truth value of <code>2&lt;3</code>. To test a range use
{{and(1<2, 2<3) ~ -1}}.</li>
</ul>

<p class="top"><a href="#contents">Contents</a></p>

<!-- ================================================================== -->
<h2><a name="functions"></a>Functions</h2>
<p>Tallybox has @@count@@ built-in functions. In the tables, each example shows what the main window
displays (angles in degrees). Arguments named <i>x</i>, <i>number</i> and the like are numbers;
arguments described as whole numbers must be written without a fraction; text arguments must be
texts in quotes. A function that gets the wrong number of arguments, an argument of the wrong
kind, or a value it cannot work with, fails with a message that names it:
{{sqrt(-1) ~ Parameter mismatch for function SQRT.}}, since a negative number has no square
root.</p>

<h3><a name="index"></a>Function index</h3>
@@index@@

@@functions@@

<!-- ================================================================== -->
<h2><a name="layouts"></a>The five keypads</h2>
<p>Tallybox has five keypads. Choose one from the <b>View</b> menu: <b>Extended</b>,
<b>Financial</b>, <b>Scientific</b>, <b>Standard</b> or <b>Statistical</b>. The window takes the
size of the keypad and its title shows the keypad's name, for example "Tallybox: Standard". The
calculation, the variables X, Y and Z and the angle unit stay as they were when you switch.
Tallybox starts with the Extended keypad the first time, and then with the one you left it
with.</p>
<p>On the first four keypads digits are blue, operators and variable keys red, function keys
purple, and Back and C dark red. On the Extended keypad the function keys are dark blue.
Every key shows a tooltip that says what it does.</p>
@@layouts@@
<p class="top"><a href="#contents">Contents</a></p>

<!-- ================================================================== -->
<h2><a name="cli"></a>Calculating from the command line: tallybox-eval</h2>
<p><code>tallybox-eval</code> works out calculations with the same engine as the keypad, in a
terminal or a script. Put each calculation in quotes so that the shell leaves it alone:</p>
<pre>@@cli_samples@@</pre>
<p>Each result is printed on a line of its own. Angles are in degrees and truth values are shown
as -1 and 0, as in the main window, unless the options say otherwise. On the command line the
first error stops the run: its message goes to the error output, and the exit status is 1.</p>
<p>Without calculations on the command line, <code>tallybox-eval</code> reads one per line from its
input, or from the files given with <code>-f</code>. It skips blank lines and what follows a
<code>#</code> (outside quotes), and goes on after an error: the message goes to the error output
with the number of its line (<code>tallybox-eval: 2: Floating point division by zero</code>, or
<code>tallybox-eval: FILE:2: &hellip;</code>), and the exit status is 1 at the end. With
<code>--inline-errors</code> the message takes the place of the result as
<code>error: MESSAGE</code>, so that each output line answers one input line:</p>
<pre>@@cli_lines@@</pre>
<p>
<code>X := 2*3</code> stores the result in the variable X; <code>Ans</code> always holds the last
result; <code>quit</code> or <code>exit</code> ends the run. A failure to read the input or to write
the output gives status 2.</p>
<p>In a terminal it prompts with <code>&gt;</code>: the arrow keys bring back earlier lines, also
from earlier sessions; Tab completes function and variable names; Ctrl+C cancels the line;
<code>help</code> shows the usage below; Ctrl+D or <code>quit</code> ends it.</p>
<p>Numbers are read and written with the decimal separator of the regional settings (LC_ALL,
LANG), or with the one <code>--decimal-point</code> names; <code>dollar</code> follows the currency
settings (LC_MONETARY). Put <code>--</code> before a calculation that starts with a minus sign.</p>
<pre>@@cli_usage@@</pre>
<p class="top"><a href="#contents">Contents</a></p>

<!-- ================================================================== -->
<h2><a name="messages"></a>Error messages</h2>
<p>An error message takes the place of the calculation. In messages about the wording of the
calculation, <i>n</i> counts characters from the start and points at, or just before, the part
that does not fit.</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th width="40%">Message</th><th width="60%">What it means</th></tr>
@@messages@@
</table>
<p class="top"><a href="#contents">Contents</a></p>
</body>
</html>
"""

# (message as shown in the table, meaning, example marker)
MESSAGES = [
    ("Syntax Error.  At position : n", "Two parts that cannot stand next to each other: two numbers with "
     "only a blank between them, a number right before a function name (<code>2sin(30)</code>), a blank "
     "between a function name and its parenthesis, an operator missing or doubled.",
     "2sin(30) ~ Syntax Error.  At position : 5"),
    ("Parameter mismatch for function NAME.", "The function got the wrong number of arguments, an "
     "argument of the wrong kind (a text for a number, a number for a text, a fraction where a whole "
     "number is needed, an empty argument), or a value outside its range.",
     "sqrt(-1) ~ Parameter mismatch for function SQRT."),
    ("Floating point division by zero", "A division by zero.", "1/0 ~ Floating point division by zero"),
    ("Floating point overflow", "The result is too large for the calculator.",
     "10^5000 ~ Floating point overflow"),
    ("Invalid floating point operation", "A calculation with no real result, such as a fractional power "
     "of a negative number.", "(-8)^(1/3) ~ Invalid floating point operation"),
    ("Variable not defined: X", "The calculation is a variable that has no value yet. Store a value with "
     "-&gt;X, -&gt;Y or -&gt;Z first.", "Z ~ Variable not defined: Z"),
    ("Type mismatch for Addition. ", "A + or - is missing a number on one side (the calculation ends with "
     "the operator), or a side is a text or a variable without a numeric value.",
     "2+ ~ Type mismatch for Addition. "),
    ("Type Mismatch for Multiplication, division, or exponent. ", "The same for *, / or ^; for example "
     "a variable that has no value yet.", "Z*2 ~ Type Mismatch for Multiplication, division, or exponent. "),
    ("Type mismatch for &amp;. ", "&amp; joins texts; one side is a number.",
     '(1)&"a" ~ Type mismatch for &. '),
    ("Type mismatch for Tens Exponent **. ", "** needs a whole number after it.",
     "2**0.5 ~ Type mismatch for Tens Exponent **. "),
    ("Incorrect Use of \"%\" ", "% follows something that is not a number, such as a variable with no "
     "value.", 'Z% ~ Incorrect Use of "%" '),
    ("Could not compare operands. Type Mismatch. ", "A comparison is missing one of its sides.",
     "1< ~ Could not compare operands. Type Mismatch. "),
    ("Unmatched closed parenthesis.  At position : n", "A closing parenthesis without an opening one.",
     "1+2) ~ Unmatched closed parenthesis.  At position : 4"),
    ("Comma's must be used inside of functions only. Syntax Error  At position : n", "A comma outside the "
     "parentheses of a function call.", "1,5 ~ Comma's must be used inside of functions only. Syntax "
     "Error  At position : 2"),
    ("Illegal Character encountered.  At position : n", "A character that has no meaning in a calculation, "
     "such as $, #, ! or a letter with an accent.", "5 $ ~ Illegal Character encountered.  At position : 2"),
    ("Error with string. Possibly a mismatch of \"\"'s. At position : n", "A text whose closing double "
     "quote is missing.", '"abc ~ Error with string. Possibly a mismatch of ""\'s. At position : 0'),
    ("Unexpected end of Expression.  At position : n", "The calculation holds only blanks.",
     "&#32;&#32;&#32; ~ Unexpected end of Expression.  At position : 3"),
    ("Text result too long for function NAME.", "The text the function would build is longer than "
     "100 million characters. The same limit holds for &amp; (<code>Text result too long for &amp;. "
     "</code>); a calculation that builds more than 200 million characters of text in all fails with "
     "<code>Too much text built in one evaluation for function NAME.</code>",
     'rept("ab",50000001) ~ Text result too long for function REPT.'),
    ("Too many periods to walk in one evaluation for function NAME.", "The depreciation and payment "
     "functions that go period by period (ipmt, ppmt, ddb, db, vdb) may go through 3 million periods "
     "in one calculation.",
     "ddb(1000,0,1000000,1000000,2)+ddb(1000,0,1000000,1000000,2)+ddb(1000,0,1000000,1000000,2)"
     "+ddb(1000,0,1000000,1000000,2) ~ Too many periods to walk in one evaluation for function DDB."),
    ("No UserFunction Handler defined. Userfunction called: name(", "Tallybox has no function of that "
     "name: check the spelling in the <a href=\"#index\">function index</a>.",
     "squareroot(4) ~ No UserFunction Handler defined. Userfunction called: squareroot("),
]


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


def generate():
    functions, names = function_tables()
    usage, samples = cli_section()
    parts = {
        "style": STYLE,
        "count": str(len(names)),
        "index": function_index(names),
        "functions": functions,
        "layouts": layouts_section(),
        "cli_samples": esc(samples).replace("&nbsp;", " "),
        "cli_usage": esc(usage).replace("&nbsp;", " "),
        "cli_lines": esc(cli_lines_sample()).replace("&nbsp;", " "),
        "messages": messages_rows(),
    }
    text = fill(TEMPLATE)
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
