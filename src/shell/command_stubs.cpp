// Commands not built yet: each brings the menu back. A command's module
// removes its line here when it defines the command.
#include "shell/commands.h"

void ClearRegisters() {}
void StorePolynomialCommand() {}
void StoreRootsCommand() {}
void DeletePolynomialCommand() {}
void DeleteAllPolynomialsCommand() {}
void DeleteAllRootsCommand() {}
void HelpCommand() {}
void ViewScreenCommand() {}
void TogglePrintingCommand() {}
void ToggleDisplayOrderCommand() {}
void ClearDisplayCommand() {}
void GraphCommand() {}
void ResetScalar() {}
void AddCommand() {}
void SubtractCommand() {}
void MultiplyCommand() {}
void DivideCommand() {}
void ScalarMultiplyCommand() {}
void VariableMultiplyCommand() {}
void DifferentiateCommand() {}
void IntegrateCommand() {}
void RootsToPolynomialCommand() {}
void PolynomialToRootsCommand() {}
void EnterPolynomialCommand() {}
void EnterRootsCommand() {}
void LookAtPolynomialCommand() {}
void LookAtRootsCommand() {}
void SetDefaultDataPath() {}
void SavePolynomialCommand() {}
void SaveRootsCommand() {}
void ReadPolynomialCommand() {}
void ReadRootsCommand() {}
