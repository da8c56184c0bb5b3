// Forwards to the header's place in pc/dos/ for the one host file that still
// names the old path; goes when that file names pc/dos/dos_replace.h.
#pragma once
#include "pc/dos/dos_replace.h"
