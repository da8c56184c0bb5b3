/*
 * Writing a file beside its final name and putting it in place only when
 * it is complete, so that a failed or killed save leaves the old file (or
 * no file) and nothing else. The new file is unnamed (O_TMPFILE) where the
 * file system allows it and linked in at the end; elsewhere it is a hidden
 * temporary ".NAME.olvar-PID-N" beside the final name. Temporaries of
 * processes that no longer run are removed when the next file is begun in
 * their directory; an ending signal removes the one of the save under way
 * (DosRemovePendingTemporary). A file is put in place only once synced,
 * and the directory is synced after it, so a save reported done survives
 * a power loss.
 */
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

struct DosReplacement {
  int directory = -1;     // own handle of the directory holding `name`
  int handle = -1;        // the new file, open for writing
  std::string name;       // the final name
  std::string temporary;  // the named temporary; empty for an unnamed file
};

// Begins a new file to take the place of name in directory (existing or
// not) with permissions mode less the umask; 0 or a DOS code.
int DosBeginReplacement(int directory,
                        const std::string& name,
                        mode_t mode,
                        DosReplacement& replacement);
// Syncs the new file and puts it in place of the final name; 0 or a DOS code.
// On failure nothing of the new file remains, unless only the directory's
// sync failed (101, the file then in place). Closes the new file either
// way; once the file is synced, an error of that close changes nothing.
int DosFinishReplacement(DosReplacement& replacement);
// As DosFinishReplacement, but never in place of an entry: where the final
// name is taken (by another program meanwhile), the next name nextName
// gives is tried; nextName gives "" when there is none.
int DosFinishNewFile(DosReplacement& replacement, const std::function<std::string()>& nextName);
// Forgets the new file; the final name keeps what it had.
void DosDropReplacement(DosReplacement& replacement);
// Removes the named temporary of the save under way, if any; safe in a
// signal handler (one unlinkat of a name prepared before).
void DosRemovePendingTemporary();
