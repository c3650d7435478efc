// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// Sampling an expression of X over a range, one evaluator per call so that several curves can
// be sampled on threads of their own. Failing points become gaps; a jump that does not shrink
// when the interval is halved again and again (a pole, a step) becomes a gap too.
#include "engine/EvalObject.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tallybox::plot {

// What a worker copies from the calculator: the evaluator's settings and the variables Y, Z.
struct EvalContext
{
    TAngleTypes AngleUnit = Degrees;
    NumberFormat Format;
    std::vector<std::pair<std::string, std::string>> Variables;
};

struct Sample
{
    double X = 0;
    double Y = 0;
    bool Ok = false; // false: a gap at X
};

enum class SampleStatus
{
    Done,
    Cancelled,
    Unreadable // the expression cannot be read; Error holds the engine's message
};

struct CurveSamples
{
    SampleStatus Status = SampleStatus::Done;
    std::string Error;
    std::vector<Sample> Samples; // ordered by X
};

// A fresh evaluator with the context's settings and variables, errors thrown.
void PrepareEvaluator(TccEvalObject& ev, const EvalContext& context);

// The value of the prepared expression at x, or false where it fails or is not a number.
bool ValueAt(TccEvalObject& ev, double x, double& y);

// Samples `expression` at `columns` evenly spaced points from `from` to `to` (at least 2),
// with more points near steep changes. Stops between two evaluations when `cancel` is set;
// `evaluations` (optional) counts every evaluation made.
CurveSamples SampleCurve(const std::string& expression, double from, double to, int columns,
                         const EvalContext& context, const std::atomic<bool>& cancel,
                         std::atomic<std::size_t>* evaluations = nullptr);

} // namespace tallybox::plot
