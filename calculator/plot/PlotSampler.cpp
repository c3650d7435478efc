// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "PlotSampler.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>

namespace tallybox::plot {

namespace {

// Halvings of a steep interval before a jump that will not shrink counts as a break.
constexpr int kMaxHalvings = 16;
// A pair of neighbours is looked at closely when its jump is this many times the median one.
constexpr double kSteepFactor = 8.0;

class Sampler
{
public:
    Sampler(TccEvalObject& ev, const std::atomic<bool>& cancel,
            std::atomic<std::size_t>* evaluations)
        : ev_(ev)
        , cancel_(cancel)
        , evaluations_(evaluations)
    {}

    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    Sample At(double x)
    {
        if (evaluations_)
            evaluations_->fetch_add(1, std::memory_order_relaxed);
        Sample s{x, 0, false};
        s.Ok = ValueAt(ev_, x, s.Y);
        return s;
    }

    // Looks between two good neighbours whose jump is large: keeps the points found on the
    // way, and puts a gap where the jump does not shrink (a pole or a step).
    void Refine(Sample a, Sample b, std::vector<Sample>& extra)
    {
        for (int i = 0; i < kMaxHalvings; ++i) {
            if (Cancelled())
                return;
            const double jump = std::fabs(b.Y - a.Y);
            const Sample m = At((a.X + b.X) / 2);
            if (!m.Ok) {
                extra.push_back(m);
                return;
            }
            extra.push_back(m);
            const double left = std::fabs(m.Y - a.Y), right = std::fabs(b.Y - m.Y);
            if (std::max(left, right) < 0.75 * jump)
                return; // the jump shrinks: a steep but continuous stretch
            if (left >= right)
                b = m;
            else
                a = m;
        }
        extra.push_back(Sample{(a.X + b.X) / 2, 0, false});
    }

private:
    TccEvalObject& ev_;
    const std::atomic<bool>& cancel_;
    std::atomic<std::size_t>* evaluations_;
};

double MedianJump(const std::vector<Sample>& s)
{
    std::vector<double> jumps;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1].Ok && s[i].Ok)
            jumps.push_back(std::fabs(s[i].Y - s[i - 1].Y));
    if (jumps.empty())
        return 0;
    auto mid = jumps.begin() + static_cast<std::ptrdiff_t>(jumps.size() / 2);
    std::nth_element(jumps.begin(), mid, jumps.end());
    return *mid;
}

} // namespace

void PrepareEvaluator(TccEvalObject& ev, const EvalContext& context)
{
    ev.AngleUnit = context.AngleUnit;
    ev.Format = context.Format;
    ev.ErrorException = true;
    for (const auto& [name, value] : context.Variables)
        ev.SetVariable(name, Variant::FromText(value));
}

bool ValueAt(TccEvalObject& ev, double x, double& y)
{
    try {
        ev.SetVariable("X", Variant::FromDouble(x));
        const Variant v = ev.Evaluate();
        switch (v.GetKind()) {
        case Variant::Kind::Int32:
            y = v.AsInt();
            return true;
        case Variant::Kind::Double:
            y = v.AsDouble();
            return std::isfinite(y);
        case Variant::Kind::Text: {
            // A lone variable, X itself, evaluates to its value as text.
            long double number = 0;
            if (!ParseNumber(v.AsText(), ev.Format.DecimalSeparator, number))
                return false;
            y = static_cast<double>(number);
            return std::isfinite(y);
        }
        default:
            return false; // a text or a truth value has no place on the axis
        }
    } catch (...) {
        return false;
    }
}

CurveSamples SampleCurve(const std::string& expression, double from, double to, int columns,
                         const EvalContext& context, const std::atomic<bool>& cancel,
                         std::atomic<std::size_t>* evaluations)
{
    CurveSamples out;
    if (expression.find_first_not_of(" \t") == std::string::npos)
        return out;
    TccEvalObject ev;
    ev.CancelFlag = &cancel;
    try {
        PrepareEvaluator(ev, context);
        ev.SetExpression(expression);
    } catch (const std::exception& e) {
        // The engine's cancel flag also stops the reading of the expression.
        out.Status = cancel.load() ? SampleStatus::Cancelled : SampleStatus::Unreadable;
        out.Error = ev.LastError().empty() ? e.what() : ev.LastError();
        return out;
    }
    Sampler sampler(ev, cancel, evaluations);
    const int n = std::max(columns, 2);
    out.Samples.reserve(static_cast<std::size_t>(n) + 64);
    for (int i = 0; i < n; ++i) {
        if (sampler.Cancelled()) {
            out.Status = SampleStatus::Cancelled;
            return out;
        }
        // The last point is `to` itself, not the sum of n - 1 steps.
        const double x = i == n - 1 ? to : from + (to - from) * i / (n - 1);
        out.Samples.push_back(sampler.At(x));
    }
    const double median = MedianJump(out.Samples);
    std::vector<Sample> extra;
    for (std::size_t i = 1; i < out.Samples.size(); ++i) {
        const Sample& a = out.Samples[i - 1];
        const Sample& b = out.Samples[i];
        if (a.Ok && b.Ok && std::fabs(b.Y - a.Y) > kSteepFactor * median)
            sampler.Refine(a, b, extra);
    }
    if (sampler.Cancelled()) {
        out.Status = SampleStatus::Cancelled;
        return out;
    }
    // Columns from left to right are in order already: only the few points found between them
    // are sorted, then merged in (equal X keep the column's point first, as one stable sort of
    // all would).
    const auto byX = [](const Sample& l, const Sample& r) { return l.X < r.X; };
    const auto sampled = static_cast<std::ptrdiff_t>(out.Samples.size());
    const bool inOrder = std::is_sorted(out.Samples.begin(), out.Samples.end(), byX);
    std::stable_sort(extra.begin(), extra.end(), byX);
    out.Samples.insert(out.Samples.end(), extra.begin(), extra.end());
    if (inOrder)
        std::inplace_merge(out.Samples.begin(), out.Samples.begin() + sampled, out.Samples.end(),
                           byX);
    else
        std::stable_sort(out.Samples.begin(), out.Samples.end(), byX);
    return out;
}

} // namespace tallybox::plot
