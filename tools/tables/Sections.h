// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The tables tallybox_tables prints: each section is a list of JSON objects.
#include <string>
#include <vector>

namespace tallybox::tables {

// The built-in functions in table order.
std::vector<std::string> BuiltinRows();
// The five keypad layouts, in the panel's order of styles.
std::vector<std::string> KeypadRows();
// The operators in the order they bind, tightest first (as tallybox-eval prints them).
std::vector<std::string> OperatorRows();

} // namespace tallybox::tables
