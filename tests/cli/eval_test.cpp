// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    std::string out, err;
    int status = -1;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs tallybox-eval through the shell with the given arguments (already quoted) and input.
Outcome Eval(const std::string& args, const std::string& input = "",
             const std::string& env = "LC_ALL=C")
{
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "cli_in", out = dir + "cli_out", err = dir + "cli_err";
    std::ofstream(in, std::ios::binary) << input;
    // A clean environment: only the locale variables the case gives, and the test's LOCPATH.
    const std::string cmd = "env -i LOCPATH=\"$LOCPATH\" " + env + " " TALLYBOX_EVAL " " + args +
                            " <" + in + " >" + out + " 2>" + err;
    Outcome r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

} // namespace

TEST(TallyboxEval, ArgumentsInOrderWithSettings)
{
    Outcome r =
        Eval("--angle rad --bool string --set X=4 --set 'Y=a b' -- 'X*2' '1<2' 'Y&\"!\"' -1+0 Y");
    EXPECT_EQ(r.out, "8\nTrue\nY!\n-1\na b\n"); // & joins a variable's name
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(TallyboxEval, FirstErrorStopsWithItsMessage)
{
    Outcome r = Eval("'1+1' '2 3' '5'");
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(r.err, "Syntax Error.  At position : 3\n");
    EXPECT_EQ(r.status, 1);
    r = Eval("'1/0'");
    EXPECT_EQ(r.err, "Floating point division by zero\n");
    EXPECT_EQ(r.status, 1);
}

TEST(TallyboxEval, StandardInputGoesOnAfterErrors)
{
    Outcome r = Eval("", "1+2\n1)\n\"a\"&\"b\"\r\n\n2^10\n");
    EXPECT_EQ(r.out, "3\nab\n\n1024\n");
    EXPECT_EQ(r.err, "Unmatched closed parenthesis.  At position : 2\n");
    EXPECT_EQ(r.status, 1);
    r = Eval("--set X=2", "X*X\n");
    EXPECT_EQ(r.out, "4\n");
    EXPECT_EQ(r.status, 0);
}

TEST(TallyboxEval, OptionsAndUsageErrors)
{
    Outcome r = Eval("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: tallybox-eval"), std::string::npos);
    EXPECT_EQ(Eval("--version").status, 0);
    for (const char* bad :
         {"--angle turns 1", "--frobnicate", "--set X 1", "--set 2X=1", "--bool"}) {
        r = Eval(bad);
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_NE(r.err, "") << bad;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << bad; // one line
    }
    EXPECT_EQ(Eval("--angle turns 1").status, 2);
    EXPECT_EQ(Eval("--set 2X=1 1").err, "Invalid Variable Name. 2X\n");
}

TEST(TallyboxEval, LocaleDecimalSeparator)
{
    // Without a comma locale installed the C locale applies; the engine never uses printf.
    Outcome r = Eval("'1/4'", "", "LC_ALL=C.UTF-8");
    EXPECT_EQ(r.out, "0.25\n");
}

struct MoneyCase
{
    const char* name;
    const char* env;
    const char* expression;
    const char* money;
};

class Money : public ::testing::TestWithParam<MoneyCase>
{
};

// Money follows LC_MONETARY as a whole, numbers LC_NUMERIC, whatever the separators' length.
TEST_P(Money, FollowsTheMonetaryCategory)
{
    const MoneyCase& c = GetParam();
    Outcome r = Eval(std::string("'") + c.expression + "'", "", c.env);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(c.money) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Money,
    ::testing::Values(
        MoneyCase{"French", "LC_ALL=fr_FR.UTF-8", "dollar(1234567,5)",
                  "1\u202f234\u202f567,50 \u20ac"},
        MoneyCase{"FrenchNegative", "LC_ALL=fr_FR.UTF-8", "dollar(-0,5)", "-0,50 \u20ac"},
        MoneyCase{"German", "LC_ALL=de_DE.UTF-8", "dollar(1234567,5)", "1.234.567,50 \u20ac"},
        MoneyCase{"GermanNumbersOnly", "LC_NUMERIC=de_DE.UTF-8", "dollar(1234567,5)",
                  "$1,234,567.50"},
        MoneyCase{"GermanMoneyOnly", "LC_MONETARY=de_DE.UTF-8", "dollar(1234567.5)",
                  "1.234.567,50 \u20ac"},
        MoneyCase{"American", "LANG=en_US.UTF-8", "dollar(-1234.5)", "-$1,234.50"},
        MoneyCase{"NoCurrency", "LC_ALL=C", "dollar(1234.5)", "$1,234.50"}),
    [](const auto& row) { return std::string(row.param.name); });
