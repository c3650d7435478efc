// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The reference made from the tables: the operators of --help and tallybox-eval(1), the
// built-ins of --functions, --describe and tallybox-functions(7); and the bridge between
// UTF-8 and the engine's characters.
#include "cli/FunctionHelp.h"
#include "cli/Operators.h"
#include "cli/Options.h"
#include "cli/Text.h"
#include "engine/AsciiText.h"
#include "engine/EvalObject.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace tallybox;
using namespace tallybox::cli;

namespace {

// Reads the whole file in binary mode, so every byte, line ends included, comes back unchanged.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to)
{
    // The next search starts after the inserted text, so a replacement is never scanned again:
    // replacing "\e" with "\" turns "a\eb" into "a\b" and then moves past that backslash.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// A generated page as its reader sees the words: roff's escapes and font changes undone.
std::string Words(const std::string& path)
{
    std::string page = Slurp(path);
    // The pairs apply in order, and "\e" goes last: a page's "\efB" becomes a literal "\fB" only
    // after the "\fB" pass, so it stays in the text. "\(*p" and "\(mu" become the UTF-8 pi and
    // multiplication signs.
    for (const auto& [from, to] :
         {std::pair{"\\fB", ""}, std::pair{"\\fR", ""}, std::pair{"\\-", "-"}, std::pair{"\\&", ""},
          std::pair{"\\(*p", "\xCF\x80"}, std::pair{"\\(mu", "\xC3\x97"}, std::pair{"\\e", "\\"}})
        ReplaceAll(page, from, to);
    return page;
}

// Each instance gets one row of kOperators.
class Operators : public ::testing::TestWithParam<OperatorRow>
{
};

// Each example shows the order the engine binds in, and the help and the page say it.
TEST_P(Operators, TheEngineTheHelpAndThePageAgree)
{
    const OperatorRow& row = GetParam();
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(std::string(row.example));
    EXPECT_EQ(ev.EvaluateText(), row.expected);
    // This takes the help text from the operators heading onward. If the heading were absent, find
    // gives npos and substr throws std::out_of_range, which fails the test.
    const std::string line = Usage().substr(Usage().find("Operators, tightest first: "));
    // Only the heading's own line is searched, so symbols that appear elsewhere in the help do not
    // count.
    EXPECT_NE(line.substr(0, line.find('\n')).find(row.symbols), std::string::npos);
    const std::string page = Words(TALLYBOX_EVAL_PAGE);
    EXPECT_NE(page.find(".IP \"" + std::string(row.symbols) + "\""), std::string::npos);
    // The page must say the meaning, followed by "(example is expected)", word for word as in the
    // row.
    EXPECT_NE(page.find(std::string(row.meaning) + " (" + std::string(row.example) + " is " +
                        std::string(row.expected) + ")"),
              std::string::npos)
        << row.meaning;
}

INSTANTIATE_TEST_SUITE_P(Table, Operators, ::testing::ValuesIn(kOperators));

TEST(Operators, TheLevelsInTheirOrder)
{
    // The whole level line is matched exactly, separators and trailing newline included.
    EXPECT_NE(Usage().find("Operators, tightest first: **, ^, * /, + -, &, = <> < > <= >=\n"),
              std::string::npos);
    const std::string page = Words(TALLYBOX_EVAL_PAGE);
    std::size_t last = 0;
    for (const OperatorRow& row : kOperators) {
        const std::size_t at = page.find(".IP \"" + std::string(row.symbols) + "\"");
        ASSERT_NE(at, std::string::npos) << row.symbols;
        // The comparison is strict and last starts at 0, so each row's tag must come after the
        // previous row's tag, in table order.
        EXPECT_GT(at, last) << row.symbols;
        last = at;
    }
}

class Builtins : public ::testing::TestWithParam<BuiltinRow>
{
};

std::string FirstForm(const BuiltinRow& row)
{
    // forms may hold several lines; with no newline, find gives npos and the whole text is kept.
    return std::string(row.forms.substr(0, row.forms.find('\n')));
}

TEST_P(Builtins, DescribedWhole)
{
    const BuiltinRow& row = GetParam();
    // The upper-cased name must find an entry; the last check of this test shows that the
    // lower-case name followed by "(" finds the same one.
    const std::optional<std::string> entry = DescribeFunction(UpperAscii(row.name));
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->starts_with(std::string(row.forms) + "\n")) << *entry;
    EXPECT_NE(entry->find(PlainSummary(row.summary)), std::string::npos);
    EXPECT_NE(entry->find("Parameter mismatch for function " + row.CountLabel()),
              std::string::npos);
    EXPECT_NE(entry->find("(code " + std::to_string(row.code) + ")"), std::string::npos);
    // A row whose expected text starts with "RANDOM " has no fixed result, so its example line is
    // not checked.
    if (!row.expected.starts_with("RANDOM ")) {
        EXPECT_NE(entry->find("Example: " + std::string(row.example) + " gives " +
                              std::string(row.expected) + "\n"),
                  std::string::npos)
            << *entry;
    }
    EXPECT_EQ(DescribeFunction(std::string(row.name) + "("), entry);
}

TEST_P(Builtins, ListedWithTheFirstSentence)
{
    const BuiltinRow& row = GetParam();
    const std::string list = FunctionList("");
    const std::string summary = PlainSummary(row.summary);
    // This keeps the summary up to and including the period of the first ". ". With no such pair,
    // npos + 1 wraps to 0 and first is empty.
    const std::string first = summary.substr(0, summary.find(". ") + 1);
    EXPECT_NE(list.find(FirstForm(row)), std::string::npos);
    EXPECT_NE(list.find(first), std::string::npos) << first;
    // Filtering by the row's family name must still list its first form.
    EXPECT_NE(FunctionList(FamilyName(row.family)).find(FirstForm(row)), std::string::npos);
}

TEST_P(Builtins, OnTheManualPage)
{
    const BuiltinRow& row = GetParam();
    const std::string page = Words(TALLYBOX_FUNCTIONS_PAGE);
    // The page is read through Words, so the form appears as plain text after the .B macro.
    EXPECT_NE(page.find(".B " + FirstForm(row) + "\n"), std::string::npos) << row.name;
    EXPECT_NE(page.find(PlainSummary(row.summary) + "\n"), std::string::npos) << row.name;
    if (!row.expected.starts_with("RANDOM ")) {
        EXPECT_NE(page.find("Example: " + std::string(row.example) + " gives " +
                            std::string(row.expected) + "."),
                  std::string::npos)
            << row.name;
    }
}

// Each instance is named after its row's name rather than a number.
INSTANTIATE_TEST_SUITE_P(Table, Builtins, ::testing::ValuesIn(BuiltinTable()),
                         [](const ::testing::TestParamInfo<BuiltinRow>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(Builtins, OneEntryOnThePageForEachRow)
{
    // The raw roff is read, because this test counts macros, not words. Each "\n.TP\n" is one
    // entry, and searching from at + 1 counts every occurrence once.
    const std::string page = Slurp(TALLYBOX_FUNCTIONS_PAGE);
    std::size_t entries = 0;
    for (auto at = page.find("\n.TP\n"); at != std::string::npos; at = page.find("\n.TP\n", at + 1))
        ++entries;
    EXPECT_EQ(entries, BuiltinTable().size());
    EXPECT_NE(page.find(".TH TALLYBOX-FUNCTIONS 7"), std::string::npos);
}

TEST(Builtins, FilterAndUnknownNames)
{
    EXPECT_EQ(DescribeFunction("nosuchfunction"), std::nullopt);
    // An unknown filter gives an empty list, not an error.
    EXPECT_EQ(FunctionList("nosuchfunction"), "");
    const std::string rounding = FunctionList("ROUND");
    // The "ROUND" filter gives exactly three newline-ended lines.
    EXPECT_EQ(std::count(rounding.begin(), rounding.end(), '\n'), 3) << rounding;
    // Markup is flattened: {{a ~ b}} becomes "a gives b", a "| X=3" part becomes "with X=3", [[2 ~
    // 2]] keeps only 2, &amp; becomes &, and code tags are dropped.
    EXPECT_EQ(
        PlainSummary("{{mod(-7, 3) ~ -1}}; {{X*2 | X=3 ~ 6}}; [[2 ~ 2]] &amp; <code>a</code>"),
        "mod(-7, 3) gives -1; X*2 gives 6 with X=3; 2 & a");
}

struct ReadCase
{
    const char* name;
    std::string utf8;
    // When engine is set, the conversion must succeed and produce those bytes.
    std::optional<std::string> engine; // nullopt: refused with the message
    std::string message = {};
};

class Reading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(Reading, Utf8IntoTheEnginesCharacters)
{
    const ReadCase& c = GetParam();
    std::string text = c.utf8;
    // The text is converted in place; a returned message means the input was refused.
    const std::optional<std::string> message = ToEngineText(text);
    if (c.engine) {
        EXPECT_EQ(message, std::nullopt);
        EXPECT_EQ(text, *c.engine);
    } else {
        // On refusal only the message is compared, not what is left in text.
        EXPECT_EQ(message, c.message);
    }
}

// Positions count characters, not bytes: in "a€" the euro is at 2, and in "ä" followed by a stray
// 0xFF the stray byte is at 2 because "ä" counts as one. The truncated two-byte sequence after
// "ab" is reported at 3. Overlong and surrogate encodings are refused as invalid, not as
// non-Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reading,
    ::testing::Values(
        ReadCase{"Ascii", "1+2", "1+2"}, ReadCase{"Latin1", "\"\xC3\xA4\xC3\xBF\"", "\"\xE4\xFF\""},
        ReadCase{"Nbsp", "\xC2\xA0", "\xA0"},
        ReadCase{"Euro", "a\xE2\x82\xAC", std::nullopt,
                 "\"\xE2\x82\xAC\" (U+20AC) at position 2 is not a Latin-1 character, the only "
                 "ones the calculator knows"},
        ReadCase{"Emoji", "\xF0\x9F\x98\x80", std::nullopt,
                 "\"\xF0\x9F\x98\x80\" (U+1F600) at position 1 is not a Latin-1 character, the "
                 "only ones the calculator knows"},
        ReadCase{"StrayByte", "\xC3\xA4\xFF", std::nullopt, "invalid UTF-8 at position 2"},
        ReadCase{"Overlong", "\xC0\x80", std::nullopt, "invalid UTF-8 at position 1"},
        ReadCase{"Cut", "ab\xC3", std::nullopt, "invalid UTF-8 at position 3"},
        ReadCase{"Surrogate", "\xED\xA0\x80", std::nullopt, "invalid UTF-8 at position 1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Writing, MoneyTextsComeBackAsTheLocaleWroteThem)
{
    NumberFormat format;
    format.CurrencySymbol = "\xE2\x82\xAC";       // the euro sign
    format.ThousandSeparator = "\xE2\x80\xAF";    // a narrow no-break space
    format.CurrencyDecimalSeparator = "\xC2\xB7"; // a middle dot, in Latin-1
    OutputText text;
    // The money texts are rewritten to single engine bytes. The euro and the narrow space are
    // outside Latin-1 and get 0x80 and 0x81; the middle dot keeps its Latin-1 byte 0xB7.
    text.TakeMoneyTexts(format);
    EXPECT_EQ(format.CurrencySymbol, "\x80");
    EXPECT_EQ(format.ThousandSeparator, "\x81");
    EXPECT_EQ(format.CurrencyDecimalSeparator, "\xB7");
    // ToUtf8 maps those bytes back to the locale's original UTF-8 texts.
    EXPECT_EQ(text.ToUtf8("1\x81"
                          "234\xB7"
                          "50 \x80",
                          false),
              "1\xE2\x80\xAF"
              "234\xC2\xB7"
              "50 \xE2\x82\xAC");
    // With true, newline, carriage return and NUL are written as backslash escapes, while 0xE9
    // becomes "é".
    EXPECT_EQ(text.ToUtf8(std::string("\xE9\n\r\0!", 5), true), "\xC3\xA9\\n\\r\\0!");
    EXPECT_EQ(text.ToUtf8(std::string("a\nb", 3), false), "a\nb");
    // An OutputText that has taken no money texts converts 0x80 as plain Latin-1, giving U+0080.
    EXPECT_EQ(OutputText().ToUtf8("\x80", false), "\xC2\x80");
}

} // namespace
