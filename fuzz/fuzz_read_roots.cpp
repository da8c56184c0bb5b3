// ReadRoots and ReadRootsStrict on arbitrary file contents: never more than
// the limit's roots (the default limit).
#include <cstdlib>

#include "engine/stop_check.h"
#include "fuzz_support.h"
#include "present/files.h"

// One handle serves both readers: the strict read starts from the set the first one left, not from
// an empty one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteFile(data, size);
  DosFile file;
  DosReset(file, FuzzFilePath());
  RootSetHandle roots;
  roots = std::make_unique<RootSet>();
  OutputSettings output;
  StopCheck never;
  ReadRoots(output, roots, file, DefaultMaxDegree);
  DosClose(file);
  DosIoResult();
  // Checked before the second read can replace the set. No result is looked at first, so the limit
  // must hold after a failed read too.
  if (roots == nullptr || roots->count > DefaultMaxDegree) {
    std::abort();
  }
  DosReset(file, FuzzFilePath());
  static_cast<void>(ReadRootsStrict(output, roots, file, DefaultMaxDegree, never));
  DosClose(file);
  DosIoResult();
  if (roots == nullptr || roots->count > DefaultMaxDegree) {
    std::abort();
  }
  roots.reset();
  return 0;
}
