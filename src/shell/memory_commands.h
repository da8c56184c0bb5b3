/*
 * The commands that store C and RootC in the memories and delete memories.
 */
#pragma once

void StorePolynomialCommand();
void StoreRootsCommand();
void DeletePolynomialCommand();
void DeleteAllPolynomialsCommand();
void DeleteAllRootsCommand();
