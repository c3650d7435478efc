// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#pragma once
// The numeric and text routines behind the built-ins. Each takes plain values, knows
// nothing of tokens, checks its values and raises an error of its own.
#include "functions/common/ConversionRoutines.h"
#include "functions/common/FinancialRoutines.h"
#include "functions/common/MathRoutines.h"
#include "functions/common/NotationRoutines.h"
#include "functions/common/StatisticalRoutines.h"
#include "functions/common/TextRoutines.h"
