// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// What one evaluation may spend: text, walked periods, memory, and the host's cancel flag.
// Every limit ends the evaluation with a message of its own, never a parameter mismatch.
#include "engine/EvalObject.h"
#include "tests/support/EvalSupport.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using namespace tallybox;
using tallybox::test::Repeat;

namespace {

struct LimitCase
{
    const char* name;
    std::string expr;
    std::string message;
    int code;
    // Default-constructed when a row gives none, so those rows check the limits as they come.
    EvaluationLimits limits = {};
};

// Small limits, so that each case shows its limit without building large texts.
EvaluationLimits Small()
{
    // Starts from the EvaluationLimits defaults; only four fields change.
    EvaluationLimits l;
    // Exactly one kR fits: rept("x",4000000) is 4,000,000 bytes.
    l.MaxTextBytes = 4'000'000;
    // Room for two kR alive at once (8,000,000) but not three (12,000,000).
    l.MaxLiveTextBytes = 10'000'000;
    // Seven kR built in one evaluation pass (28,000,000), eight do not (32,000,000).
    l.MaxBuiltTextBytes = 30'000'000;
    // Smaller than a single 1500-period walk or two 600-period walks.
    l.MaxWalkedPeriods = 1000;
    return l;
}

const std::string kR = R"(rept("x",4000000))"; // as long as a text may be under Small()

class Limit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(Limit, EndsTheEvaluationClearly)
{
    const LimitCase& c = GetParam();
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.Limits = c.limits;
    try {
        // SetExpression sits inside the try as well, since either step may end with the limit
        // error.
        ev.SetExpression(c.expr);
        const std::string got = ev.EvaluateText();
        // Only the first 40 characters of an unexpected success are shown, as the result may run
        // to megabytes.
        ADD_FAILURE() << "gave " << got.substr(0, 40);
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_EQ(e.Code(), c.code);
        EXPECT_EQ(ev.LastError(), c.message);
    }
}

// Arithmetic per row: kR&kR is 8,000,000 bytes against 4,000,000; one appended "a", one inserted
// "a" or one concatenated "a" reaches 4,000,001; doubling every x gives 8,000,000; three nested kR
// alive are 12,000,000 against 10,000,000; eight len(kR) build 32,000,000 against 30,000,000; six
// rept texts of 3,000,000 build only 18,000,000, so the & results push past 30,000,000. Two
// 600-period ddb walks exceed the shared 1000, and ipmt and ppmt ask for period 1500.
INSTANTIATE_TEST_SUITE_P(
    Evaluation, Limit,
    testing::Values(
        // The shapes that took seconds and gigabytes, with the limits as they come.
        LimitCase{"SubstituteBeyondTheTextLimit",
                  R"(len(substitute(rept("a",100000),"a",rept("b",100000),0)))",
                  "Text result too long for function SUBSTITUTE.", 516},
        LimitCase{"ReptBeyondTheTextLimit", R"(rept("abcd", 2147483647))",
                  "Text result too long for function REPT.", 513},
        LimitCase{"ReptJustBeyondTheTextLimit", R"(rept("ab", 50000001))",
                  "Text result too long for function REPT.", 513},
        LimitCase{"ConcatChain", "len(" + kR + "&" + kR + "&" + kR + ")",
                  "Text result too long for &. ", 17, Small()},
        LimitCase{"ConcatOneMore", kR + Repeat(R"(&"a")", 100), "Text result too long for &. ", 17,
                  Small()},
        LimitCase{"Concatenate", "concatenate(" + kR + ",\"a\")",
                  "Text result too long for function CONCATENATE.", 503, Small()},
        LimitCase{"Replace", "replace(" + kR + ",1,0,\"a\")",
                  "Text result too long for function REPLACE.", 512, Small()},
        LimitCase{"SubstituteGrows", "substitute(" + kR + ",\"x\",\"xy\",0)",
                  "Text result too long for function SUBSTITUTE.", 516, Small()},
        // Each text within its limit, but too many of them alive at once.
        LimitCase{"TooMuchTextAlive",
                  "if(1=1," + kR + ",if(1=1," + kR + ",if(1=1," + kR + ",\"\")))",
                  "Text result too long for function REPT.", 513, Small()},
        // Each text built and dropped, but too many of them in one evaluation.
        LimitCase{"TooMuchTextBuilt", Repeat("len(" + kR + ")+", 8) + "0",
                  "Too much text built in one evaluation for function REPT.", 513, Small()},
        // The long text on the right: & builds its result anew (a short tail after a
        // long text is appended where the text lies, which builds nothing).
        LimitCase{"TooMuchTextBuiltByConcat", Repeat(R"(len("a"&rept("x",3000000))+)", 6) + "0",
                  "Too much text built in one evaluation for &. ", 17, Small()},
        // The financial walks share one budget of periods per evaluation.
        LimitCase{"DdbWalks", "ddb(1000,0,600,600,2)+ddb(1000,0,600,600,2)",
                  "Too many periods to walk in one evaluation for function DDB.", 201, Small()},
        LimitCase{"VdbWalks",
                  "vdb(1e300,0,900,0,900,0.0000001,1)+vdb(1e300,0,900,0,900,0.0000001,1)",
                  "Too many periods to walk in one evaluation for function VDB.", 211, Small()},
        LimitCase{"DbPartYearWalks", "db(1000,100,2000,2001,6)",
                  "Too many periods to walk in one evaluation for function DB.", 200, Small()},
        LimitCase{"IpmtWalks", "ipmt(0.01,1500,2000,1000,0,0)",
                  "Too many periods to walk in one evaluation for function IPMT.", 203, Small()},
        LimitCase{"PpmtWalks", "ppmt(0.01,1500,2000,1000,0,0)",
                  "Too many periods to walk in one evaluation for function PPMT.", 206, Small()}),
    [](const testing::TestParamInfo<LimitCase>& row) { return row.param.name; });

TEST(Limits, EachEvaluationHasItsOwnBudget)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.Limits = Small();
    ev.SetExpression("ddb(1000,0,600,600,2)");
    // The same 600-period walk succeeds twice because the period budget starts over at each
    // evaluation.
    const std::string once = ev.EvaluateText();
    ev.SetExpression("ddb(1000,0,600,600,2)");
    EXPECT_EQ(ev.EvaluateText(), once);
    ev.SetExpression(Repeat("len(" + kR + ")+", 7) + "0");
    // 7 × 4,000,000 = 28,000,000 built bytes, under the 30,000,000 of Small().
    EXPECT_EQ(ev.EvaluateText(), "28000000");
}

TEST(Limits, AHostMayLowerOrRaiseThem)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    // Six copies of "ab" are 12 bytes, above 10.
    ev.Limits.MaxTextBytes = 10;
    ev.SetExpression(R"(rept("ab", 6))");
    EXPECT_THROW(ev.EvaluateText(), EngineError);
    EXPECT_EQ(ev.LastError(), "Text result too long for function REPT.");
    // The limit is read when evaluating, so raising it to 12 lets the same expression through
    // without setting it again.
    ev.Limits.MaxTextBytes = 12;
    EXPECT_EQ(ev.EvaluateText(), "abababababab");
}

TEST(Limits, ChainedConcatenationKeepsItsValue)
{
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.SetExpression(R"("a"&"b"&X&"c")");
    EXPECT_EQ(ev.EvaluateText(), "abXc");
    // A chain of 20,000 & steps gives 40,000 characters, intact.
    ev.SetExpression(Repeat(R"("ab"&)", 20000) + R"("")");
    EXPECT_EQ(ev.EvaluateText(), Repeat("ab", 20000));
}

TEST(Limits, OutOfMemoryInsideABuiltInIsNotAMismatch)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the program on a failed allocation";
#else
    TccEvalObject ev;
    ev.ErrorException = true;
    // Every text limit lifted, so the allocation itself is what fails.
    ev.Limits.MaxTextBytes = ev.Limits.MaxLiveTextBytes = SIZE_MAX;
    ev.Limits.MaxBuiltTextBytes = UINT64_MAX;
    // 100,000 × 2,147,483,647 bytes, about 2.1e14.
    ev.SetExpression(R"(len(rept(rept("x",100000),2147483647)))"); // 200 TB
    try {
        ev.EvaluateText();
        ADD_FAILURE() << "no failure";
    } catch (const EngineError& e) {
        // Reported as running out of memory with code 0, not as a type mismatch.
        EXPECT_EQ(std::string(e.what()), "Out of memory");
        EXPECT_EQ(e.Code(), 0);
    }
#endif
}

TEST(Limits, ExpressionLongerThanTheLargestPositionIsRefusedBeforeLexing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a gigabyte of text is too slow under the address sanitizer";
#endif
    TccEvalObject ev;
    ev.ErrorException = true;
    // One character past the longest accepted expression: a digit followed by spaces, which alone
    // would read as a valid 1.
    std::string text(kMaxExpressionLength + 1, ' ');
    text[0] = '1';
    try {
        ev.SetExpression(text);
        ADD_FAILURE() << "accepted";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Expression too long. ");
    }
    EXPECT_EQ(ev.LastError(), "Expression too long. ");
}

TEST(Cancel, ASetFlagStopsTheNextEvaluation)
{
    // Raised before the first evaluation, so even 1+2 is stopped.
    std::atomic<bool> cancel{true};
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.CancelFlag = &cancel;
    ev.SetExpression("1+2");
    try {
        ev.EvaluateText();
        ADD_FAILURE() << "not cancelled";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "Evaluation cancelled");
    }
    cancel = false;
    // Clearing the flag lets the same expression run without setting it again.
    EXPECT_EQ(ev.EvaluateText(), "3");
}

TEST(Cancel, AnotherThreadStopsALongEvaluation)
{
    // Hours of walking, with the budget lifted; only the flag can end it.
    std::atomic<bool> cancel{false};
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.CancelFlag = &cancel;
    // The walk budget is lifted so only the flag ends it: 10,000 vdb calls of 1,000,000 periods
    // each.
    ev.Limits.MaxWalkedPeriods = UINT64_MAX;
    ev.SetExpression("sum(" + Repeat("vdb(1e300,0,1000000,0,1000000,0.0000001,1),", 10000) + "0)");
    // The flag is raised from another thread after 50 ms, which is why it is atomic.
    std::thread host([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    // Stays empty if the evaluation ends without throwing, and the check below then fails.
    std::string message;
    try {
        ev.EvaluateText();
    } catch (const EngineError& e) {
        message = e.what();
    }
    host.join();
    EXPECT_EQ(message, "Evaluation cancelled");
}

TEST(Cancel, StopsALongTextLoop)
{
    std::atomic<bool> cancel{false};
    TccEvalObject ev;
    ev.ErrorException = true;
    ev.CancelFlag = &cancel;
    // Built-text budget lifted; each of the 2000 rept texts is 80,000,000 bytes, which the default
    // single-text limit lets through.
    ev.Limits.MaxBuiltTextBytes = UINT64_MAX;
    ev.SetExpression("sum(" + Repeat(R"(len(substitute(rept("ab",40000000),"ab","c",0)),)", 2000) +
                     "0)");
    std::thread host([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    std::string message;
    try {
        ev.EvaluateText();
    } catch (const EngineError& e) {
        message = e.what();
    }
    host.join();
    EXPECT_EQ(message, "Evaluation cancelled");
}

} // namespace
