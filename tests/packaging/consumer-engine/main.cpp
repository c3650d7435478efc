// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "engine/EvalObject.h"

#include <iostream>

int main()
{
    tallybox::TccEvalObject evaluator;
    evaluator.SetExpression("2*3^2");
    std::cout << evaluator.EvaluateText() << '\n';
}
