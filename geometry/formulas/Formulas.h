// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The geometry formulas as plain functions: no Qt, doubles in, a double out.
// Each is evaluated in the order its comment gives; pi is 3.14 for every round solid.
#pragma once

#include <optional>

namespace geometry {

inline constexpr double kPi314 = 3.14;

// Area
[[nodiscard]] double AreaTrapezoid(double height, double base1,
                                   double base2);                            // ((b1 + b2) / 2) * h
[[nodiscard]] double AreaParallelogram(double height, double base);          // h * b
[[nodiscard]] double AreaTriangle(double height, double base);               // (h * b) / 2
[[nodiscard]] double AreaPolygon(double apothem, double side, double sides); // ((a * s) / 2) * n
[[nodiscard]] double AreaCircle(double radius);                              // r^2 * 3.14

// Perimeter
[[nodiscard]] double PerimeterTrapezoid(double a, double b, double c,
                                        double d);                    // ((a + b) + c) + d
[[nodiscard]] double PerimeterParallelogram(double a, double b);      // (a * 2) + (b * 2)
[[nodiscard]] double PerimeterTriangle(double a, double b, double c); // (a + b) + c
[[nodiscard]] double PerimeterPolygon(double side, double sides);     // s * n
[[nodiscard]] double Circumference(double radius);                    // (r * 2) * 3.14

// Volume; the arguments are named as the window's labels name them.
[[nodiscard]] double VolumePrismTriangle(double length, double width, double height);
[[nodiscard]] double VolumePrismRectangle(double length, double width, double height);
[[nodiscard]] double VolumePrismPolygon(double apothem, double height, double side, double sides);
[[nodiscard]] double VolumeCylinder(double radius, double height);
[[nodiscard]] double VolumePyramidTriangle(double width, double length, double height);
[[nodiscard]] double VolumePyramidRectangle(double length, double width, double height);
[[nodiscard]] double VolumePyramidPolygon(double apothem, double side, double height, double sides);
[[nodiscard]] double VolumeCone(double radius, double height);
[[nodiscard]] double VolumeSphere(double radius);

// Surface area
[[nodiscard]] double SurfacePrismTriangle(double baseHeight, double baseLength, double perimeter,
                                          double height);
[[nodiscard]] double SurfacePrismRectangle(double baseHeight, double baseLength, double perimeter,
                                           double height);
[[nodiscard]] double SurfacePrismPolygon(double apothem, double height, double perimeter);
[[nodiscard]] double SurfaceCylinder(double radius, double height);
[[nodiscard]] double SurfacePyramidTriangle(double baseHeight, double baseLength, double slant,
                                            double perimeter);
[[nodiscard]] double SurfacePyramidRectangle(double length, double width, double slant,
                                             double perimeter);
[[nodiscard]] double SurfacePyramidPolygon(double apothem, double side, double slant, double sides);
[[nodiscard]] double SurfaceCone(double radius, double slant);
[[nodiscard]] double SurfaceSphere(double radius);

// Trigonometry in degrees
enum class TTrigFunction
{
    Sine,
    Cosine,
    Tangent,
    Cosecant,
    Secant,
    Cotangent
};

// The value of the function at the angle, or nothing where the function has no value
// (tan 90, csc 0 ...). Multiples of 30 and 45 degrees give the exact table values.
[[nodiscard]] std::optional<double> TrigValue(TTrigFunction function, double degrees);

} // namespace geometry
