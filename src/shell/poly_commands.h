/*
 * The polynomial and root commands, their state and the steps that show
 * their results.
 * IncreasingOrder is the order C is listed in (false: highest order first);
 * ScalarC is the last scalar of Scalar Multiply.
 */
#pragma once

#include "engine/complex.h"

extern bool IncreasingOrder;
extern Complex ScalarC;

// Empty line, then C in the letter Γ and the display order.
void ShowC();
// RootC's roots, nothing when it holds no set.
void ShowRootC();

// Scalar Multiply's scalar back to its start value.
void ResetScalar();

void AddCommand();
void SubtractCommand();
void MultiplyCommand();
void DivideCommand();
void ScalarMultiplyCommand();
void VariableMultiplyCommand();
void DifferentiateCommand();
void IntegrateCommand();
void RootsToPolynomialCommand();
void PolynomialToRootsCommand();
void EnterPolynomialCommand();
void EnterRootsCommand();
void LookAtPolynomialCommand();
void LookAtRootsCommand();
