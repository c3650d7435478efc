// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Checks shared by the tests of the built-in functions: tables of expressions run through the
// evaluator, and routines called directly, each compared with a result or an error.
#pragma once

#include "engine/EngineError.h"
#include "engine/EvalObject.h"
#include "tests/support/EvalSupport.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tallybox::test {

// Half a unit in the tenth decimal place: how closely worked-out values must agree.
inline constexpr double kTenDecimals = 5e-11;

// Each row may give its test name; without one the name is made from the expression.
struct Case
{
    std::string expr;
    std::string expected;
    std::string name = {};
};

struct Approx
{
    std::string expr;
    double expected;
    double tolerance = kTenDecimals;
    std::string name = {};
};

// A built-in refusing its arguments: the label is the function's name as the message ends.
struct Failure
{
    std::string expr;
    std::string label;
    int code;
    std::string name = {};
};

// A routine called directly, with the full message it raises; the test is named after what.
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

// Tables of rows as parameterised tests, so that a failure names its row. Each row runs on a
// fresh evaluator that Setup prepares first (angles in degrees unless it says otherwise); a
// table that needs settings or variables declares its own fixture with its own Setup.
inline void NoSetup(TccEvalObject&)
{}

template <typename Row, void (*Setup)(TccEvalObject&) = NoSetup>
class RowTable : public ::testing::TestWithParam<Row>
{
protected:
    RowTable() { Setup(ev_); }

    TccEvalObject ev_;
};

using CaseTable = RowTable<Case>;
using FailureTable = RowTable<Failure>;
using ApproxTable = RowTable<Approx>;
class RoutineFailureTable : public ::testing::TestWithParam<RoutineFailure>
{
};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CaseTable);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailureTable);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ApproxTable);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoutineFailureTable);

TEST_P(CaseTable, Gives)
{
    ExpectCase(ev_, GetParam());
}

TEST_P(FailureTable, RefusesWithLabelAndCode)
{
    ExpectFailure(ev_, GetParam());
}

TEST_P(ApproxTable, ComesClose)
{
    ExpectApprox(ev_, GetParam());
}

TEST_P(RoutineFailureTable, RaisesItsOwnMessage)
{
    const RoutineFailure& f = GetParam();
    try {
        f.call();
        ADD_FAILURE() << f.what << " did not fail";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), f.message) << f.what;
        EXPECT_EQ(e.Code(), f.code) << f.what;
    }
}

// The row's own name, or else one made from its expression (or, for a routine, its what).
struct RowName
{
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& paramInfo) const
    {
        return paramInfo.param.name.empty() ? CaseName(paramInfo.param.expr) : paramInfo.param.name;
    }
    std::string operator()(const ::testing::TestParamInfo<RoutineFailure>& paramInfo) const
    {
        return CaseName(paramInfo.param.what);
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
inline void PrintTo(const RoutineFailure& f, std::ostream* os)
{
    *os << f.what;
}

} // namespace tallybox::test
