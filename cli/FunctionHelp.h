// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The built-ins described from their table: the list of --functions, the entry of
// --describe and "help NAME", and the manual page tallybox-functions(7).
#include "functions/Builtins.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallybox::cli {

// A summary as plain text: {{expr ~ value}} reads "expr gives value", the help's few marks
// and entities are plain characters (UTF-8).
[[nodiscard]] std::string PlainSummary(std::string_view summary);

// Call forms with the summary's first sentence, of the built-ins whose name or family holds
// the filter (any case); empty when none does.
[[nodiscard]] std::string FunctionList(std::string_view filter);

// The whole entry of one built-in (any case, with or without "("): call forms, what it does,
// its arguments, its result, its errors and its example with the value.
[[nodiscard]] std::optional<std::string> DescribeFunction(std::string_view name);

// What the result of a built-in's example is: "a number", "a text", "True or False".
[[nodiscard]] std::string_view ResultKind(const BuiltinRow& row);

// tallybox-functions(7) in roff.
[[nodiscard]] std::string FunctionsManPage(std::string_view version);
// The operators' table of tallybox-eval(1) in roff.
[[nodiscard]] std::string OperatorsRoff();

} // namespace tallybox::cli
