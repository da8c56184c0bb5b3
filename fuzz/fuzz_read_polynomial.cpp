// ReadPolynomial and ReadPolynomialStrict on arbitrary file contents.
#include "fuzz_support.h"
#include "present/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteFile(data, size);
  DosFile file;
  DosReset(file, FuzzFilePath());
  Polynomial p;
  PolyInit(p);
  OutputSettings output;
  ReadPolynomial(output, p, file);
  DosClose(file);
  DosIoResult();
  DosReset(file, FuzzFilePath());
  ReadPolynomialStrict(output, p, file);
  DosClose(file);
  DosIoResult();
  PolyFree(p);
  return 0;
}
