// ReadPolynomial and ReadPolynomialStrict on arbitrary file contents.
#include "engine/stop_check.h"
#include "fuzz_support.h"
#include "present/files.h"

// Both readers get the same bytes and the same p, so the strict one starts from whatever the first
// left there, be it a full or a broken-off read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteFile(data, size);
  DosFile file;
  DosReset(file, FuzzFilePath());
  Polynomial p;
  PolyInit(p);
  OutputSettings output;
  StopCheck never;
  static_cast<void>(ReadPolynomial(output, p, file, never));
  DosClose(file);
  DosIoResult();
  // Opened anew, so that the strict reader starts at the first byte again.
  DosReset(file, FuzzFilePath());
  static_cast<void>(ReadPolynomialStrict(output, p, file, never));
  DosClose(file);
  DosIoResult();
  PolyFree(p);
  return 0;
}
