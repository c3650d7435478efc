// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The tables tallybox_tables prints: each section is a list of JSON objects.
#include <string>
#include <vector>

namespace tallybox::tables {

// The built-in functions in table order.
std::vector<std::string> BuiltinRows();

} // namespace tallybox::tables
