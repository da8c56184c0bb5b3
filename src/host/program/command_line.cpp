/*
 * Options by getopt_long. The help lists the keys in brief; the manual page
 * olvar(1) has them all.
 */
#include "host/program/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/root_set.h"
#include "engine/work_threads.h"

namespace {

// Kept apart from kHelp because a usage error prints this part alone, on standard error, while
// help prints both on standard output.
constexpr char kUsage[] =
    "Usage: olvar [-s FILE | --keys FILE] [-w FILE | --record FILE]\n"
    "             [--batch [--screen]] [-d N | --max-degree N] [-x | --extended]\n"
    "             [--threads N]\n"
    "       olvar [-h | --help] [-V | --version]\n";

// The limits for --max-degree and --threads are written out here as text, whereas the error
// messages below format them from the constants. A changed constant therefore needs this text
// changed with it.
constexpr char kHelp[] =
    "Olvar: a keyboard-driven calculator for polynomials with complex coefficients,\n"
    "on an 80x25 text screen in this terminal. Run it with no arguments; the\n"
    "directory it starts in is drive C: for its files (C:\\Olvar.Dat, LPT1.PRN,\n"
    "the printed graphs PLOT0001.PNG, PLOT0002.PNG, ...).\n"
    "\n"
    "Options:\n"
    "  -s, --keys FILE    play the keys of FILE first, then go on at the keyboard\n"
    "                     (FILE - is standard input, with --batch only)\n"
    "  -w, --record FILE  append every key of the session to FILE, in the same\n"
    "                     notation\n"
    "  --batch            no terminal: keys from -s or standard input, the printer\n"
    "                     (Alt-P) on standard output, boxes also on standard error;\n"
    "                     exit code 0 after Exit or at the main menu, 4 there when\n"
    "                     a message box was shown, 3 when the keys run out\n"
    "                     elsewhere, 2 for a bad script\n"
    "  --screen           with --batch: write the last text page at the end\n"
    "  -d, --max-degree N find, enter, save and read roots up to degree N (12 to\n"
    "                     1000) instead of the default limit of 11; results above\n"
    "                     degree 11 lie beyond the default mode\n"
    "  -x, --extended     the extended mode: F2 opens the menu More Functions\n"
    "                     (evaluate, quotient and remainder, substitution, partial\n"
    "                     fractions, root check, undo, full precision, frequency\n"
    "                     response, text entry and copies of C), number fields that\n"
    "                     say what they refuse, Esc that cancels, strict file\n"
    "                     reading; see EXTENDED MODE in olvar(1). Scripts recorded\n"
    "                     with it play only with it, and the reverse\n"
    "  --threads N        long products on at most N threads (1 to 1024) instead\n"
    "                     of all the machine's; results are the same\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "Keys in scripts: characters as typed, named keys in brackets (<Enter> <Esc>\n"
    "<F5> <A-p> <PgDn> <Break> <Click:COL,ROW> <lt> ...), # comments; see SCRIPTS\n"
    "in olvar(1).\n"
    "\n"
    "Keys in the main menu:\n"
    "  Up, Down, Enter  choose an item; a marked letter chooses at once\n"
    "  Esc              the menu again\n"
    "  Alt-H            help screen\n"
    "  Alt-V            view the screen without the menu\n"
    "  Alt-G            plot C\n"
    "  Alt-P            printing on or off: listings to LPT1.PRN, graphs to\n"
    "                   PLOTnnnn.PNG\n"
    "  Alt-D            delete one stored polynomial\n"
    "  F3, F4           delete all stored polynomials, root sets\n"
    "  F5, F6           save C, RootC to a file\n"
    "  F7, F8           read C, RootC from a file\n"
    "  F2               with -x: the menu More Functions: E evaluate C at z,\n"
    "                   Q quotient and remainder, S substitute C(a*x + b),\n"
    "                   P partial fractions, C check roots, U undo, D redo,\n"
    "                   L and R look at C and RootC in full precision\n"
    "  Alt-X            exit\n"
    "While a long computation runs:\n"
    "  Ctrl-C           stop it (\"Operation Interrupted\"; the registers stay)\n"
    "Where the terminal reports the mouse, a click chooses a menu item and the\n"
    "wheel moves the bar.\n"
    "On a terminal of 24 rows, Shift-Up and Shift-Down move the view a row.\n"
    "In number fields the exponent comes after a point (1.e-12); a zero\n"
    "coefficient or root ends an entry.\n"
    "\n"
    "With -x, for example: <F2>q m x 1<Enter> <Enter> 3<Enter> 1<Enter> <Enter>\n"
    "0<Enter> <Enter> <Enter> m x 1<Enter> <Enter> 1<Enter> -2<Enter> <Enter>\n"
    "0<Enter> <Enter> <Enter> <Esc> divides x^3 + 1 by x - 2 (C := x^2 + 2x + 4,\n"
    "R = 9, not stored); EXTENDED MODE in olvar(1) has every item.\n"
    "\n"
    "See olvar(1) for the dialogs, how numbers are typed, files and terminals.\n";

// Options without a short letter get values above 255, so they cannot collide with any character
// getopt_long returns for a short option.
constexpr int kBatchOption = 256;
constexpr int kScreenOption = 257;
constexpr int kThreadsOption = 258;
constexpr int kMostThreads = 1024;

// For errors in the shape of the command line. A bad value or a bad combination prints its own
// single line instead and returns the same code 2 without the usage text.
int UsageError() {
  std::fputs(kUsage, stderr);
  std::fputs("Try 'olvar --help' for more information.\n", stderr);
  return 2;
}

// A whole number in decimal digits alone: no blanks or sign around it.
bool Digits(const char* text) {
  // strspn counts the leading digits, so the text passes only when that count covers all of it:
  // "12" gives 2 of 2, "12a" gives 2 of 3. The length test refuses the empty string, where both
  // counts are 0.
  size_t length = std::strlen(text);
  return length > 0 && std::strspn(text, "0123456789") == length;
}

// --max-degree's value: a whole number from 12 to HighestMaxDegree; false
// (said on stderr in one line) otherwise.
bool TakeMaxDegree(const char* text, RunOptions& options) {
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise be taken for this number's.
  errno = 0;
  // The digits are checked first because strtol by itself accepts leading blanks, a sign and
  // trailing text. Anything else becomes 0, which lies below the range, so the one test that
  // follows refuses malformed and out-of-range values alike.
  long n = Digits(text) ? std::strtol(text, nullptr, 10) : 0;
  if (errno != 0 || n <= DefaultMaxDegree || n > HighestMaxDegree) {
    std::fprintf(stderr, "olvar: --max-degree takes a whole number from %d to %d, not '%s'\n",
                 DefaultMaxDegree + 1, HighestMaxDegree, text);
    return false;
  }
  // The cast follows the range check, so it cannot lose any part of the value. A refused value
  // returns earlier and leaves options unchanged.
  options.MaxDegree = static_cast<int>(n);
  return true;
}

// --threads' value: a whole number from 1 to kMostThreads, kept as at most
// the machine's threads; false (said on stderr in one line) otherwise.
bool TakeThreads(const char* text, RunOptions& options) {
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(text, &end, 10);
  // end == text means that no number was found, as with an empty value. A character left at end
  // means text after the number, as in "4x". errno catches a number too long for a long.
  if (end == text || *end != '\0' || errno != 0 || n < 1 || n > kMostThreads) {
    std::fprintf(stderr, "olvar: --threads takes a whole number from 1 to %d, not '%s'\n",
                 kMostThreads, text);
    return false;
  }
  // A valid request above the machine's count is lowered without a message: 16 on a machine of 8
  // threads is stored as 8. MachineThreads is at least 1, so the stored value is too.
  options.Threads = std::min(static_cast<int>(n), MachineThreads());
  return true;
}

// Options that only a batch run can take.
std::optional<int> CheckCombination(const ProgramOptions& options) {
  // These checks need the finished options, since --batch may come after the option that depends
  // on it: "-s - --batch" and "--batch -s -" are both accepted.
  if (options.keysFile == "-" && !options.batch) {
    std::fputs(
        "olvar: -s - (standard input) needs --batch: otherwise the terminal is standard input\n",
        stderr);
    return 2;
  }
  if (options.screen && !options.batch) {
    std::fputs("olvar: --screen needs --batch\n", stderr);
    return 2;
  }
  return std::nullopt;
}

}  // namespace

// Options are handled strictly from left to right, and the first one that answers or fails ends
// the reading. So "-h --threads 0" shows the help and returns 0, while "--threads 0 -h" reports
// the value and returns 2. On such a return, options may already hold the values read before it,
// so the caller should use them only when nothing is returned.
std::optional<int> AnswerCommandLine(int argc, char** argv, ProgramOptions& options) {
  const option longOptions[] = {
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {"max-degree", required_argument, nullptr, 'd'},
      {"keys", required_argument, nullptr, 's'},
      {"record", required_argument, nullptr, 'w'},
      {"batch", no_argument, nullptr, kBatchOption},
      {"screen", no_argument, nullptr, kScreenOption},
      {"extended", no_argument, nullptr, 'x'},
      {"threads", required_argument, nullptr, kThreadsOption},
      {nullptr, 0, nullptr, 0},
  };
  int choice;
  // A colon after a letter says that it takes a value, which getopt_long leaves in optarg. This
  // string and the table state that separately, so a new option with a letter needs both to agree.
  while ((choice = getopt_long(argc, argv, "hVd:s:w:x", longOptions, nullptr)) != -1) {
    switch (choice) {
      case 's':
        // Only stored here; whether the file can be opened is not checked while options are read.
        // Given twice, the later name replaces the earlier one.
        options.keysFile = optarg;
        break;
      case 'w':
        options.recordFile = optarg;
        break;
      case kBatchOption:
        options.batch = true;
        break;
      case kScreenOption:
        options.screen = true;
        break;
      case 'x':
        options.run.ExtendedMode = true;
        break;
      case kThreadsOption:
        // TakeThreads has already written its message on failure, so the code is returned directly
        // rather than through UsageError.
        if (!TakeThreads(optarg, options.run)) {
          return 2;
        }
        break;
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
      case 'V':
        std::printf("olvar %s\n", OLVAR_VERSION);
        return 0;
      case 'd':
        if (!TakeMaxDegree(optarg, options.run)) {  // the last value given counts
          return 2;
        }
        break;
      default:  // getopt_long has named the option on stderr
        return UsageError();
    }
  }
  // Reached only when no option has ended the reading, so help or version wins over a stray
  // argument that getopt_long has passed over.
  if (optind < argc) {
    std::fprintf(stderr, "olvar: unexpected argument '%s'\n", argv[optind]);
    return UsageError();
  }
  // Comes last, so a stray argument is reported before a bad combination. Its empty answer is what
  // lets the program start.
  return CheckCombination(options);
}
