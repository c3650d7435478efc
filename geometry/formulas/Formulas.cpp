// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas.
#include "Formulas.h"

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
