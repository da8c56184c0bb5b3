// Shared set-up of the fuzz targets: a scratch drive C: holding one file.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSetUp();
// Makes C:\Fuzz.Dat hold exactly the bytes given.
void FuzzWriteFile(const uint8_t* data, size_t size);
const char* FuzzFilePath();
