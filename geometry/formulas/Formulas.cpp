// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas.
#include "Formulas.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace geometry {

double AreaTrapezoid(double height, double base1, double base2)
{
    return ((base1 + base2) / 2) * height;
}

double AreaParallelogram(double height, double base)
{
    return height * base;
}

double AreaTriangle(double height, double base)
{
    return (height * base) / 2;
}

double AreaPolygon(double apothem, double side, double sides)
{
    return ((apothem * side) / 2) * sides;
}

double AreaCircle(double radius)
{
    return (radius * radius) * kPi314;
}

double PerimeterTrapezoid(double a, double b, double c, double d)
{
    return ((a + b) + c) + d;
}

double PerimeterParallelogram(double a, double b)
{
    return (a * 2) + (b * 2);
}

double PerimeterTriangle(double a, double b, double c)
{
    return (a + b) + c;
}

double PerimeterPolygon(double side, double sides)
{
    return side * sides;
}

double Circumference(double radius)
{
    return (radius * 2) * kPi314;
}

double VolumePrismTriangle(double length, double width, double height)
{
    return ((length * width) / 2) * height;
}

double VolumePrismRectangle(double length, double width, double height)
{
    return (length * width) * height;
}

double VolumePrismPolygon(double apothem, double height, double side, double sides)
{
    return (((apothem * side) * sides) / 2) * height;
}

double VolumeCylinder(double radius, double height)
{
    return (kPi314 * (radius * radius)) * height;
}

double VolumePyramidTriangle(double width, double length, double height)
{
    return (((width * length) / 2) * height) / 3;
}

double VolumePyramidRectangle(double length, double width, double height)
{
    return ((length * width) * height) / 3;
}

double VolumePyramidPolygon(double apothem, double side, double height, double sides)
{
    return ((((apothem * side) * sides) / 2) * height) / 3;
}

double VolumeCone(double radius, double height)
{
    return ((kPi314 * (radius * radius)) * height) / 3;
}

double VolumeSphere(double radius)
{
    return ((4.0 / 3.0) * kPi314) * ((radius * radius) * radius);
}

double SurfacePrismTriangle(double baseHeight, double baseLength, double perimeter, double height)
{
    return (baseHeight * baseLength) + (perimeter * height);
}

double SurfacePrismRectangle(double baseHeight, double baseLength, double perimeter, double height)
{
    return ((2 * baseHeight) * baseLength) + (perimeter * height);
}

double SurfacePrismPolygon(double apothem, double height, double perimeter)
{
    return (apothem * perimeter) + (height * perimeter);
}

double SurfaceCylinder(double radius, double height)
{
    return ((2 * kPi314) * (radius * radius)) + (((2 * kPi314) * radius) * height);
}

double SurfacePyramidTriangle(double baseHeight, double baseLength, double slant, double perimeter)
{
    return ((baseHeight * baseLength) / 2) + ((perimeter * slant) / 2);
}

double SurfacePyramidRectangle(double length, double width, double slant, double perimeter)
{
    return (length * width) + ((perimeter * slant) / 2);
}

double SurfacePyramidPolygon(double apothem, double side, double slant, double sides)
{
    return (((apothem * side) * sides) / 2) + (((side * sides) * slant) / 2);
}

double SurfaceCone(double radius, double slant)
{
    return (kPi314 * (radius * radius)) + ((kPi314 * radius) * slant);
}

double SurfaceSphere(double radius)
{
    return (4 * kPi314) * (radius * radius);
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
