// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// Prints the value of the expression given (or of 2*3^2).
#include "engine/EvalObject.h"

#include <iostream>

int main(int argc, char** argv)
{
    tallybox::TccEvalObject evaluator;
    evaluator.SetExpression(argc > 1 ? argv[1] : "2*3^2");
    std::cout << evaluator.EvaluateText() << '\n';
}
