/*
 * The commands the main menu and the hot keys run. Each takes its operands
 * from the registers and the user, and leaves its result in the registers
 * and on the screen.
 */
#pragma once

// Registers and memories.
void ClearRegisters();
void StorePolynomialCommand();
void StoreRootsCommand();
void DeletePolynomialCommand();
void DeleteAllPolynomialsCommand();
void DeleteAllRootsCommand();

// Help, view, print and display options.
void HelpCommand();
void ViewScreenCommand();
void TogglePrintingCommand();
void ToggleDisplayOrderCommand();
void ClearDisplayCommand();
void GraphCommand();

// Polynomial and root commands.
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

// File commands.
void SetDefaultDataPath();
void SavePolynomialCommand();
void SaveRootsCommand();
void ReadPolynomialCommand();
void ReadRootsCommand();
