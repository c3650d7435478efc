// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Message texts of the engine and the built-ins. They are the system's own words: callers and
// tests compare them exactly, trailing blanks included.

namespace tallybox::FigConstants {

inline constexpr const char* SyntaxError = "Syntax Error. ";
inline constexpr const char* IncorrectPercent = "Incorrect Use of \"%\" ";
inline constexpr const char* StringMismatch = "Error with string. Possibly a mismatch of \"\"'s.";
inline constexpr const char* NumericalSyntax = "Numerical syntax error. ";
inline constexpr const char* OperatorSyntax = "Operator syntax error. ";
inline constexpr const char* UnexpectedEnd = "Unexpected end of Expression. ";
inline constexpr const char* IllegalCharacter = "Illegal Character encountered. ";
inline constexpr const char* CommaOutside =
    "Comma's must be used inside of functions only. Syntax Error ";
inline constexpr const char* UnmatchedClosed = "Unmatched closed parenthesis. ";
inline constexpr const char* UnmatchedOpen = "Unmatched Open Parenthesis. ";
inline constexpr const char* InvalidVariableName = "Invalid Variable Name. ";
inline constexpr const char* FiguradoError = "Figurado Error.";
inline constexpr const char* AtPosition = " At position : ";

inline constexpr const char* InvalidExpression = "Invalid expression.";
inline constexpr const char* OutOfMemory = "Out of memory";
inline constexpr const char* VariableNotDefined = "Variable not defined: %s";
inline constexpr const char* MismatchAddition = "Type mismatch for Addition. ";
inline constexpr const char* MismatchMulDivPow =
    "Type Mismatch for Multiplication, division, or exponent. ";
inline constexpr const char* MismatchTensExponent = "Type mismatch for Tens Exponent **. ";
inline constexpr const char* MismatchConcat = "Type mismatch for &. ";
inline constexpr const char* CompareMismatch = "Could not compare operands. Type Mismatch. ";

inline constexpr const char* CannotFloat = "Cannot convert token to Float. ";
inline constexpr const char* CannotInteger = "Cannot convert token to Integer. ";
inline constexpr const char* CannotString = "Cannot convert token to String. ";

inline constexpr const char* FloatDivByZero = "Floating point division by zero";
inline constexpr const char* FloatOverflow = "Floating point overflow";
inline constexpr const char* FloatInvalid = "Invalid floating point operation";

inline constexpr const char* NoUserFunctionHandler =
    "No UserFunction Handler defined. Userfunction called: ";
inline constexpr const char* TokenTypeError = "Token Type Error in CallUserFunction";
inline constexpr const char* UserFunctionUndefined =
    "User Function Undefined, or else function mistyped. Function: %s";
inline constexpr const char* UnsupportedReturnType =
    "The Return Type from the user function was not of a supported Type.";
inline constexpr const char* NoErrorDetectHandler = "No ErrorDetect Handler defined. Error:";
inline constexpr const char* UserFunctionFailed = "User function %s failed: %s";
inline constexpr const char* ErrorHandlerFailed = "Error handler failed: %s";
inline constexpr const char* UnknownFailure = "unknown error";

inline constexpr const char* ParameterMismatch = "Parameter mismatch for function %s";

} // namespace tallybox::FigConstants
