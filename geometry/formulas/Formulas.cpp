// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas.
#include "Formulas.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace geometry {

namespace {

static_assert([] {
    for (std::size_t i = 0; i < kFormulas.size(); ++i) {
        if (static_cast<std::size_t>(kFormulas[i].id) != i) {
            return false;
        }
    }
    return true;
}());

// A formula text read into a tree, each node one operation on the nodes below it.
struct TNode
{
    char op; // 'n' number, 'p' pi, 'v' letter, + - * /, '2' squared, '3' cubed
    double number = 0;
    std::size_t letter = 0;
    int left = -1;
    int right = -1;
};

class TParser
{
public:
    explicit TParser(std::string_view text)
        : text_(text)
    {}

    // The tree of the whole text; its root is the last node.
    std::vector<TNode> Parse()
    {
        Sum();
        return std::move(nodes_);
    }

private:
    void SkipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }

    bool Take(std::string_view token)
    {
        SkipBlanks();
        if (!text_.substr(at_).starts_with(token)) {
            return false;
        }
        at_ += token.size();
        return true;
    }

    int Add(TNode node)
    {
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    int Sum()
    {
        int left = Product();
        for (;;) {
            if (Take("+")) {
                left = Add({'+', 0, 0, left, Product()});
            } else if (Take("-")) {
                left = Add({'-', 0, 0, left, Product()});
            } else {
                return left;
            }
        }
    }

    int Product()
    {
        int left = Power();
        for (;;) {
            if (Take("×")) {
                left = Add({'*', 0, 0, left, Power()});
            } else if (Take("/")) {
                left = Add({'/', 0, 0, left, Power()});
            } else {
                return left;
            }
        }
    }

    int Power()
    {
        int base = Atom();
        for (;;) {
            if (Take("²")) {
                base = Add({'2', 0, 0, base});
            } else if (Take("³")) {
                base = Add({'3', 0, 0, base});
            } else {
                return base;
            }
        }
    }

    int Atom()
    {
        if (Take("(")) {
            const int inner = Sum();
            (void)Take(")");
            return inner;
        }
        if (Take("π")) {
            return Add({'p'});
        }
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] >= 'A' && text_[at_] <= 'D') {
            return Add({'v', 0, static_cast<std::size_t>(text_[at_++] - 'A')});
        }
        double number = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            number = number * 10 + (text_[at_++] - '0');
        }
        return Add({'n', number});
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<TNode> nodes_;
};

double Evaluate(const std::vector<TNode>& nodes, int index, std::span<const double> values,
                double pi)
{
    const TNode& node = nodes[static_cast<std::size_t>(index)];
    const auto operand = [&](int which) { return Evaluate(nodes, which, values, pi); };
    switch (node.op) {
    case 'n':
        return node.number;
    case 'p':
        return pi;
    case 'v':
        return node.letter < values.size() ? values[node.letter] : 0;
    case '+':
        return operand(node.left) + operand(node.right);
    case '-':
        return operand(node.left) - operand(node.right);
    case '*':
        return operand(node.left) * operand(node.right);
    case '/':
        return operand(node.left) / operand(node.right);
    case '2': {
        const double x = operand(node.left);
        return x * x;
    }
    case '3': {
        const double x = operand(node.left);
        return (x * x) * x;
    }
    default:
        return 0;
    }
}

} // namespace

double Compute(TFormula id, std::span<const double> values, double pi)
{
    const std::vector<TNode> nodes = TParser(FormulaText(id)).Parse();
    return Evaluate(nodes, static_cast<int>(nodes.size()) - 1, values, pi);
}

std::string FormulaShown(TFormula id, std::string_view pi)
{
    std::string out;
    const std::string_view text = FormulaText(id);
    const std::string_view symbol = "π";
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(symbol)) {
            out += pi;
            i += symbol.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

int LettersUsed(TFormula id)
{
    int used = 0;
    for (const char ch : std::string_view(FormulaText(id))) {
        if (ch >= 'A' && ch <= 'D') {
            used = std::max(used, ch - 'A' + 1);
        }
    }
    return used;
}

namespace {

// The formula as a polynomial in one box: coefficients of its powers 0 to 3, the other boxes
// put in. Every formula divides by numbers only, never by a box.
using TPolynomial = std::array<double, 4>;

TPolynomial Times(const TPolynomial& a, const TPolynomial& b)
{
    TPolynomial out{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; i + j < out.size(); ++j) {
            out[i + j] += a[i] * b[j];
        }
    }
    return out;
}

TPolynomial InBox(const std::vector<TNode>& nodes, int index, std::span<const double> values,
                  std::size_t box, double pi)
{
    const TNode& node = nodes[static_cast<std::size_t>(index)];
    const auto operand = [&](int which) { return InBox(nodes, which, values, box, pi); };
    TPolynomial out{};
    switch (node.op) {
    case 'n':
        out[0] = node.number;
        break;
    case 'p':
        out[0] = pi;
        break;
    case 'v':
        if (node.letter == box) {
            out[1] = 1;
        } else {
            out[0] = node.letter < values.size() ? values[node.letter] : 0;
        }
        break;
    case '+':
    case '-': {
        const TPolynomial left = operand(node.left);
        const TPolynomial right = operand(node.right);
        const double sign = node.op == '+' ? 1 : -1;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = left[i] + sign * right[i];
        }
        break;
    }
    case '*':
        out = Times(operand(node.left), operand(node.right));
        break;
    case '/': {
        const TPolynomial left = operand(node.left);
        const double divisor = operand(node.right)[0];
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = left[i] / divisor;
        }
        break;
    }
    case '2':
        out = Times(operand(node.left), operand(node.left));
        break;
    case '3': {
        const TPolynomial x = operand(node.left);
        out = Times(Times(x, x), x);
        break;
    }
    default:
        break;
    }
    return out;
}

double ValueAt(const TPolynomial& p, double x)
{
    return ((p[3] * x + p[2]) * x + p[1]) * x + p[0];
}

// The one non-negative root of p(x) = wanted where p grows for x >= 0 and p(0) <= wanted.
double ByHalving(const TPolynomial& p, double wanted)
{
    double low = 0;
    double high = 1;
    while (ValueAt(p, high) < wanted && std::isfinite(high)) {
        high *= 2;
    }
    for (int i = 0; i < 2000 && low < high; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle == low || middle == high) {
            break;
        }
        (ValueAt(p, middle) < wanted ? low : high) = middle;
    }
    return high;
}

class TWorkingText
{
public:
    explicit TWorkingText(std::string_view decimalSeparator)
        : separator_(decimalSeparator)
    {}

    // A number as an operand: in parentheses where a sign or exponent would run into an
    // operator.
    std::string operator()(double value) const
    {
        const std::string text = FormatGeneral15(value, separator_);
        return text.find_first_of("-+E") == std::string::npos ? text : "(" + text + ")";
    }

private:
    std::string separator_;
};

} // namespace

TSolution Solve(TFormula id, std::span<const double> values, std::size_t box, double wanted,
                double pi, std::string_view decimalSeparator)
{
    const std::vector<TNode> nodes = TParser(FormulaText(id)).Parse();
    const TPolynomial p = InBox(nodes, static_cast<int>(nodes.size()) - 1, values, box, pi);
    const TWorkingText number(decimalSeparator);
    const std::string letter(1, static_cast<char>('A' + box));
    TSolution solution;
    if (std::any_of(p.begin(), p.end(), [](double c) { return c < 0 || !std::isfinite(c); })) {
        solution.problem = TSolveProblem::OutOfRange;
        return solution;
    }
    if (p[1] == 0 && p[2] == 0 && p[3] == 0) {
        solution.problem = TSolveProblem::NoSingleValue;
        return solution;
    }
    double rest = wanted - p[0];
    // What rounding leaves of an exact match is no shortfall.
    if (rest < 0 && -rest <= 1e-12 * p[0]) {
        rest = 0;
    }
    if (rest < 0) {
        solution.problem = TSolveProblem::BelowTheRest;
        solution.least = p[0];
        return solution;
    }
    const std::string restText =
        p[0] == 0 ? number(wanted) : "(" + number(wanted) + " - " + number(p[0]) + ")";
    const auto over = [&](double divisor) {
        return divisor == 1 ? restText : restText + " / " + number(divisor);
    };
    std::string working;
    if (p[2] == 0 && p[3] == 0) {
        solution.value = rest / p[1];
        const bool bare = p[1] == 1 && p[0] != 0; // "314 - 60" needs no parentheses
        working = letter + " = " + (bare ? restText.substr(1, restText.size() - 2) : over(p[1]));
    } else if (p[3] == 0 && p[1] == 0) {
        solution.value = std::sqrt(rest / p[2]);
        working = letter + " = √(" + over(p[2]) + ")";
    } else if (p[3] == 0) {
        // The textbook root, worked in the form that loses no digits to cancellation.
        // p1 is factored out of the root, so its square cannot overflow.
        const double inRoot = 4 * p[2] * rest / p[1] / p[1];
        solution.value = std::isfinite(inRoot) ? 2 * rest / (p[1] * (1 + std::sqrt(1 + inRoot)))
                                               : std::sqrt(rest / p[2]);
        working = letter + " = (√(" + number(p[1]) + "² + 4 × " + number(p[2]) + " × " + restText +
                  ") - " + number(p[1]) + ") / (2 × " + number(p[2]) + ")";
    } else if (p[1] == 0 && p[2] == 0) {
        solution.value = std::cbrt(rest / p[3]);
        working = letter + " = ∛(" + over(p[3]) + ")";
    } else {
        solution.value = ByHalving(p, wanted);
        working = letter + " where " + FormulaShown(id, number(pi)) + " = " + number(wanted);
    }
    solution.working = working;
    // The value goes back into the formula: it must give the wanted answer.
    std::vector<double> check(values.begin(), values.end());
    check.resize(std::max(check.size(), box + 1));
    check[box] = solution.value;
    const double back = Compute(id, check, pi);
    if (!std::isfinite(solution.value) ||
        std::fabs(back - wanted) > 1e-9 * std::max(std::fabs(wanted), p[0])) {
        solution.problem = TSolveProblem::OutOfRange;
    }
    return solution;
}

namespace {

// Sine and cosine of a whole multiple of 15 degrees in [0, 360) that is also a multiple of
// 30 or 45, from the table of exact values rather than through radians, which would leave
// binary noise (cos 90 would be 6e-17).
std::pair<double, double> ExactSinCos(int degrees)
{
    const double half = 0.5;
    const double root2 = std::numbers::sqrt2 / 2;
    const double root3 = std::numbers::sqrt3 / 2;
    const int quadrant = degrees / 90;
    double s = 0;
    double c = 1;
    switch (degrees % 90) {
    case 30:
        s = half;
        c = root3;
        break;
    case 45:
        s = root2;
        c = root2;
        break;
    case 60:
        s = root3;
        c = half;
        break;
    default:
        break;
    }
    switch (quadrant) {
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

bool IsExactAngle(double degrees)
{
    return std::fmod(degrees, 30.0) == 0 || std::fmod(degrees, 45.0) == 0;
}

// Sine and cosine through radians, taken from the nearest quarter turn so the angle that
// meets sin and cos stays within 45 degrees; near 90 and 270 that keeps tan and sec from
// losing their last digits.
std::pair<double, double> RadianSinCos(double degrees)
{
    const double quarter = std::round(degrees / 90.0);
    const double radians = (degrees - quarter * 90.0) * (std::numbers::pi / 180.0);
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    switch (static_cast<int>(quarter) % 4) {
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

std::optional<double> Ratio(double numerator, double denominator)
{
    if (denominator == 0) {
        return std::nullopt;
    }
    return numerator / denominator;
}

} // namespace

std::optional<double> TrigValue(TTrigFunction function, double degrees)
{
    // fmod is exact, so adding whole turns never moves an angle off its table value. A
    // negative angle too small to survive the added turn stays as it is: 360 would make
    // csc -1E-300 undefined.
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0 && reduced + 360.0 < 360.0) {
        reduced += 360.0;
    }
    double s = 0;
    double c = 1;
    if (IsExactAngle(reduced)) {
        std::tie(s, c) = ExactSinCos(static_cast<int>(reduced));
    } else {
        std::tie(s, c) = RadianSinCos(reduced);
    }
    switch (function) {
    case TTrigFunction::Sine:
        return s;
    case TTrigFunction::Cosine:
        return c;
    case TTrigFunction::Tangent:
        return Ratio(s, c);
    case TTrigFunction::Cosecant:
        return Ratio(1, s);
    case TTrigFunction::Secant:
        return Ratio(1, c);
    case TTrigFunction::Cotangent:
        return Ratio(c, s);
    }
    return std::nullopt;
}

} // namespace geometry
