// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Message texts of the engine and the built-ins, all of them: no other file spells out a
// message. They are the system's own words: callers and tests compare them exactly, trailing
// blanks included.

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

// The engine's error codes (help-context numbers), used by name. Faults of values, floating
// point and the limits carry kNoCode; the built-ins carry the codes of their table rows.
enum ErrorCode : int
{
    kNoCode = 0,
    kSyntax = 1,
    kIncorrectPercent = 2,
    kStringMismatch = 3,
    kNumericalSyntax = 4,
    kOperatorSyntax = 5,
    kUnexpectedEnd = 7,
    kIllegalCharacter = 8,
    kCommaOutside = 9,
    kUnmatchedClosed = 10,
    kUnmatchedOpen = 11,
    kUnknownToken = 12, // a token the conversion has no rule for: reads FiguradoError
    kInvalidVariableName = 13,
    kMismatchAddition = 14,
    kMismatchMulDivPow = 15,
    kMismatchTensExponent = 16,
    kMismatchConcat = 17,
    kCompareMismatch = 18,
    kHost = 19, // the host's events: its functions and its error handler
    kVariableNotDefined = 20,
};

// Each code beside its text. SyntaxMessage reads the conversion's codes (up to
// kInvalidVariableName) from here; any other code there reads FiguradoError. The operators'
// codes also carry the texts of their limits (TextTooLongConcat, TooMuchTextConcat), and
// kHost every text of the host's events below.
struct CodeText
{
    ErrorCode code;
    const char* text;
};

inline constexpr const char* InvalidExpression = "Invalid expression.";
inline constexpr const char* OutOfMemory = "Out of memory";
inline constexpr const char* VariableNotDefined = "Variable not defined: %s";
inline constexpr const char* MismatchAddition = "Type mismatch for Addition. ";
inline constexpr const char* MismatchMulDivPow =
    "Type Mismatch for Multiplication, division, or exponent. ";
inline constexpr const char* MismatchTensExponent = "Type mismatch for Tens Exponent **. ";
inline constexpr const char* MismatchConcat = "Type mismatch for &. ";
inline constexpr const char* CompareMismatch = "Could not compare operands. Type Mismatch. ";

inline constexpr CodeText kCodeTexts[] = {
    {kSyntax, SyntaxError},
    {kIncorrectPercent, IncorrectPercent},
    {kStringMismatch, StringMismatch},
    {kNumericalSyntax, NumericalSyntax},
    {kOperatorSyntax, OperatorSyntax},
    {kUnexpectedEnd, UnexpectedEnd},
    {kIllegalCharacter, IllegalCharacter},
    {kCommaOutside, CommaOutside},
    {kUnmatchedClosed, UnmatchedClosed},
    {kUnmatchedOpen, UnmatchedOpen},
    {kInvalidVariableName, InvalidVariableName},
    {kMismatchAddition, MismatchAddition},
    {kMismatchMulDivPow, MismatchMulDivPow},
    {kMismatchTensExponent, MismatchTensExponent},
    {kMismatchConcat, MismatchConcat},
    {kCompareMismatch, CompareMismatch},
    {kVariableNotDefined, VariableNotDefined},
};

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

// The built-ins' own failures, which say to a reader of a routine and its tests why it
// failed; the dispatcher's guard shows the user the function's parameter mismatch instead.
inline constexpr const char* DbMonths = "Months in the first year must be from 1-12 for DB()";
inline constexpr const char* DbPeriod = "The period for DB must be between 1 and the Life";
inline constexpr const char* Ddb = "DDB parameter out of bounds.";
inline constexpr const char* Fv = "Error in FV Payment or Periods parameter.";
inline constexpr const char* Ipmt = "Error in IPMT parameter values.";
inline constexpr const char* NperType = "NPER, Payment type not 1 or 0.";
inline constexpr const char* NperNoSolution =
    "NPER, no number of periods reaches the future value.";
inline constexpr const char* Pmt = "Error in PMT parameter values.";
inline constexpr const char* Ppmt = "Error in PPMT parameter values.";
inline constexpr const char* Pv = "PV periods < 0 or PaymentType <> 0,1";
inline constexpr const char* Rate = "Rate Periods<0 or PaymentType <> 0,1";
inline constexpr const char* RateNotFound = "RATE, no rate between 0 and 1 balances the payments.";
inline constexpr const char* Syd = "SYD parameter error. Life<1 or Period>Life";
inline constexpr const char* Vdb = "VDB parameter out of bounds.";
inline constexpr const char* FactorialNegative = "Factorials cannot be negative.";
inline constexpr const char* KurtCount = "KURT needs 4 or more args.";
inline constexpr const char* KurtZero = "Kurt div by zero.";
inline constexpr const char* MedianEmpty = "MEDIAN needs 1 or more args.";
inline constexpr const char* Permut = "Permut error.";
inline constexpr const char* Combin = "Combin error.";
inline constexpr const char* RomanRange = "Roman numeral value or form out of range.";
inline constexpr const char* CardCharacter =
    "Card number with a character other than a digit or a space.";
inline constexpr const char* WordsRange = "Amount too large for words.";
inline constexpr const char* NegativeRepeat = "Negative repeat count";
inline constexpr const char* RepeatTooLong = "Repeated text too long";
inline constexpr const char* AmountRange = "Amount out of range";
inline constexpr const char* NotTruthValue = "Not a truth value";
inline constexpr const char* ConditionNotBoolean = "Condition is not a boolean";
inline constexpr const char* NotOneCharacter = "Not one character";
inline constexpr const char* NegativePositionOrCount = "Negative position or count";
// Bounds of one evaluation: these and OutOfMemory pass through every built-in's guard.
inline constexpr const char* EvaluationCancelled = "Evaluation cancelled";
inline constexpr const char* ExpressionTooLong = "Expression too long. ";
inline constexpr const char* TextTooLongConcat = "Text result too long for &. ";
inline constexpr const char* TextTooLongFunction = "Text result too long for function %s";
inline constexpr const char* TooMuchTextConcat = "Too much text built in one evaluation for &. ";
inline constexpr const char* TooMuchTextFunction =
    "Too much text built in one evaluation for function %s";
inline constexpr const char* TooManyPeriods =
    "Too many periods to walk in one evaluation for function %s";

} // namespace tallybox::FigConstants
