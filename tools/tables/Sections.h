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

} // namespace tallybox::tables
