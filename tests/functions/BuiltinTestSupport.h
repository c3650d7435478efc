// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Checks shared by the tests of the built-in functions: tables of expressions run through the
// evaluator, and routines called directly, each compared with a result or an error.
#pragma once

#include "engine/EngineError.h"
#include "engine/EvalObject.h"
#include "tests/support/EvalSupport.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tallybox::test {

// Half a unit in the tenth decimal place: how closely worked-out values must agree.
inline constexpr double kTenDecimals = 5e-11;

struct Case
{
    std::string expr;
    std::string expected;
};

struct Approx
{
    std::string expr;
    double expected;
    double tolerance = kTenDecimals;
};

// A built-in refusing its arguments: the label is the function's name as the message ends.
struct Failure
{
    std::string expr;
    std::string label;
    int code;
};

// A routine called directly, with the full message it raises.
struct RoutineFailure
{
    std::string what;
    std::function<void()> call;
    std::string message;
    int code;
};

inline void ExpectCase(TccEvalObject& ev, const Case& c)
{
    try {
        EXPECT_EQ(Eval(ev, c.expr), c.expected) << c.expr;
    } catch (const EngineError& e) {
        ADD_FAILURE() << c.expr << " failed: " << e.what();
    }
}

inline void ExpectApprox(TccEvalObject& ev, const Approx& c)
{
    try {
        const std::string text = Eval(ev, c.expr);
        EXPECT_NEAR(std::stod(text), c.expected, c.tolerance) << c.expr << " gave " << text;
    } catch (const EngineError& e) {
        ADD_FAILURE() << c.expr << " failed: " << e.what();
    }
}

inline void ExpectFailure(TccEvalObject& ev, const std::string& expr, const std::string& message,
                          int code)
{
    try {
        const std::string got = Eval(ev, expr);
        ADD_FAILURE() << expr << " gave " << got;
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), message) << expr;
        EXPECT_EQ(e.Code(), code) << expr;
    }
}

inline void ExpectFailure(TccEvalObject& ev, const Failure& f)
{
    ExpectFailure(ev, f.expr, "Parameter mismatch for function " + f.label, f.code);
}

// On one evaluator, for tests that give it variables or settings first.
inline void ExpectCases(TccEvalObject& ev, const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        ExpectCase(ev, c);
}

inline void ExpectApprox(TccEvalObject& ev, const std::vector<Approx>& cases)
{
    for (const Approx& c : cases)
        ExpectApprox(ev, c);
}

inline void ExpectFailures(TccEvalObject& ev, const std::vector<Failure>& failures)
{
    for (const Failure& f : failures)
        ExpectFailure(ev, f);
}

// A fresh evaluator for each row, so that none sees what an earlier one left behind; angles in
// the unit given, for the trigonometry tables.
template <typename Row>
void ExpectEachAfresh(const std::vector<Row>& rows, void (*check)(TccEvalObject&, const Row&),
                      TAngleTypes unit = Degrees)
{
    for (const Row& row : rows) {
        TccEvalObject ev;
        ev.AngleUnit = unit;
        check(ev, row);
    }
}

inline void ExpectCases(const std::vector<Case>& cases, TAngleTypes unit = Degrees)
{
    ExpectEachAfresh(cases, ExpectCase, unit);
}

inline void ExpectApprox(const std::vector<Approx>& cases)
{
    ExpectEachAfresh(cases, ExpectApprox);
}

inline void ExpectFailures(const std::vector<Failure>& failures)
{
    ExpectEachAfresh(failures, ExpectFailure);
}

inline void ExpectRoutineFailures(const std::vector<RoutineFailure>& failures)
{
    for (const RoutineFailure& f : failures) {
        try {
            f.call();
            ADD_FAILURE() << f.what << " did not fail";
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.what;
            EXPECT_EQ(e.Code(), f.code) << f.what;
        }
    }
}

// Tables of rows as parameterised tests, so that a failure names its row: each row runs on a
// fresh evaluator (angles in degrees), and is named after its expression.
class CaseTable : public ::testing::TestWithParam<Case>
{
};
class FailureTable : public ::testing::TestWithParam<Failure>
{
};
class ApproxTable : public ::testing::TestWithParam<Approx>
{
};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CaseTable);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailureTable);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ApproxTable);

TEST_P(CaseTable, Gives)
{
    TccEvalObject ev;
    ExpectCase(ev, GetParam());
}

TEST_P(FailureTable, RefusesWithLabelAndCode)
{
    TccEvalObject ev;
    ExpectFailure(ev, GetParam());
}

TEST_P(ApproxTable, ComesClose)
{
    TccEvalObject ev;
    ExpectApprox(ev, GetParam());
}

struct RowName
{
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& paramInfo) const
    {
        return CaseName(paramInfo.param.expr);
    }
};

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.expr;
}
inline void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.expr;
}
inline void PrintTo(const Approx& a, std::ostream* os)
{
    *os << a.expr;
}

} // namespace tallybox::test
