// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "Json.h"
#include "Sections.h"
#include "cli/Operators.h"

namespace tallybox::tables {

// Writes one object per entry of kOperators, in that order. Each object has four text fields, all
// escaped through Text.
std::vector<std::string> OperatorRows()
{
    std::vector<std::string> rows;
    for (const cli::OperatorRow& row : cli::kOperators) {
        JsonObject o;
        o.Text("symbols", row.symbols)
            .Text("meaning", row.meaning)
            .Text("example", row.example)
            .Text("expected", row.expected);
        rows.push_back(o.Close());
    }
    return rows;
}

} // namespace tallybox::tables
