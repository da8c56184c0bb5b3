/*
 * Polynomial and root text files.
 *
 * A polynomial file holds one line per term, highest order first: real
 * part, two blanks, imaginary part, two blanks, order. A root file holds one
 * line per root: real part, two blanks, imaginary part. Lines end with CR LF.
 * Numbers follow NumberText with the layout (width, decimals) given: (18, 8)
 * fixed with small parts in exponent form, or (0, 0) every number in the
 * 23-character exponent form. Reading treats the file as a token stream and
 * adds every line read, so consecutive polynomials (root sets) add up.
 *
 * The file is opened and closed by the caller. Write failures stay pending
 * in the DOS I/O result (pc/dos/dos_file.h), for the caller to check after
 * DosClose. A line that cannot be read (a token that is no number, an order
 * outside the 16-bit range, a read error) ends reading: its code is named
 * in the DOS error box and the register keeps its previous contents.
 */
#pragma once

#include <cstdint>

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#include "pc/dos/dos_file.h"
#include "tui/output_settings.h"

// Writes p's lines, then an empty screen line and p's listing.
void SavePolynomial(OutputSettings& output,
                    const Polynomial& p,
                    uint8_t width,
                    uint8_t decimals,
                    DosFile& file);
// Cleans each root in place, writes its line, then lists the roots.
void SaveRoots(OutputSettings& output, RootSet* r, uint8_t width, uint8_t decimals, DosFile& file);
// Replaces p's terms (keeping its letter) by the pruned sum of the lines
// read and shows them; after a failed line p is left as it was. The
// reading asks the stop check at each line: a stop leaves p as it was and
// is returned (Refusal::Stopped); a failed line is shown and gives None.
[[nodiscard]] Refusal ReadPolynomial(OutputSettings& output,
                                     Polynomial& p,
                                     DosFile& file,
                                     StopCheck& stop);
// The strict readings: every non-blank line exactly as the file layout
// gives it (present/file_lines.h), blank lines only between blocks. A
// malformed line, or more roots than maxDegree (the run's root limit), is
// refused with a message naming the line, and p (r) stays as it was; a stop
// as ReadPolynomial's.
[[nodiscard]] Refusal ReadPolynomialStrict(OutputSettings& output,
                                           Polynomial& p,
                                           DosFile& file,
                                           StopCheck& stop);
[[nodiscard]] Refusal ReadRootsStrict(OutputSettings& output,
                                      RootSetHandle& r,
                                      DosFile& file,
                                      int maxDegree,
                                      StopCheck& stop);
// Releases r and makes it a new set of the roots read (at most maxDegree,
// the run's root limit) and shows them; after a failed line r is left as it
// was.
void ReadRoots(OutputSettings& output, RootSetHandle& r, DosFile& file, int maxDegree);
