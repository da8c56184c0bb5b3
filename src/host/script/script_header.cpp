/*
 * The recorder's header line.
 */
#include "host/script/script_header.h"

std::string RecordHeader(const RunOptions& options) {
  std::string header = std::string("# olvar ") + OLVAR_VERSION;
  // The default limit is left out, so a plain run's header ends at the version; each option brings
  // its leading space.
  if (options.MaxDegree != DefaultMaxDegree) {
    header += " --max-degree " + std::to_string(options.MaxDegree);
  }
  if (options.ExtendedMode) {
    header += std::string(" ") + ExtendedOption;
  }
  return header;
}
