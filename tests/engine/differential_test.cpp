// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Ten thousand random expressions and what the engine gave for each when the table was
// written (differential_run table 10000 1): a change in how numbers are kept between the
// steps must leave every one of them as it was, to the last digit and the last message.
#include "tests/engine/RandomExpression.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

using namespace tallybox;

TEST(Differential, TheTableStillHolds)
{
    std::ifstream in(TALLYBOX_DIFFERENTIAL_TABLE);
    ASSERT_TRUE(in) << TALLYBOX_DIFFERENTIAL_TABLE;
    test::RandomExpression gen(1);
    TccEvalObject ev;
    test::PrepareDifferential(ev);
    int cases = 0, differing = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++cases;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << "line " << cases;
        const std::string expr = line.substr(0, tab);
        // The table and the generator of the long run agree.
        ASSERT_EQ(expr, gen.Next()) << "line " << cases;
        const std::string got = test::Outcome(ev, expr);
        if (got != line.substr(tab + 1) && ++differing <= 20)
            ADD_FAILURE() << expr << "\n  gives " << got << "\n  table " << line.substr(tab + 1);
    }
    EXPECT_EQ(cases, 10000);
    EXPECT_EQ(differing, 0);
}
