/*
 * Options by getopt_long. The help lists the keys in brief; the manual page
 * olvar(1) has them all.
 */
#include "host/command_line.h"

#include <getopt.h>

#include <cstdio>

namespace {

constexpr char kUsage[] = "Usage: olvar [-h | --help] [-V | --version]\n";

// Printed after kUsage on standard output when help is asked for. It is plain text for fputs, not
// a format string, so a percent sign in it would need no doubling.
constexpr char kHelp[] =
    "Olvar: a keyboard-driven calculator for polynomials with complex coefficients,\n"
    "on an 80x25 text screen in this terminal. Run it with no arguments; the\n"
    "directory it starts in is drive C: for its files (C:\\Olvar.Dat, LPT1.PRN,\n"
    "the printed graphs PLOT0001.PNG, PLOT0002.PNG, ...).\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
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
    "  Alt-X            exit\n"
    "While a long computation runs:\n"
    "  Ctrl-C           stop it (\"Operation Interrupted\"; the registers stay)\n"
    "Where the terminal reports the mouse, a click chooses a menu item and the\n"
    "wheel moves the bar.\n"
    "On a terminal of 24 rows, Shift-Up and Shift-Down move the view a row.\n"
    "In number fields the exponent comes after a point (1.e-12); a zero\n"
    "coefficient or root ends an entry.\n"
    "\n"
    "See olvar(1) for the dialogs, how numbers are typed, files and terminals.\n";

// A null flag field makes getopt_long return the last field, so a long name and its letter reach
// the same case of the switch. The all-zero entry ends the table and has to stay last.
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// Writes to standard error, so standard output stays empty on a failure, and gives the exit code
// for the caller to pass on.
int UsageError() {
  std::fputs(kUsage, stderr);
  std::fputs("Try 'olvar --help' for more information.\n", stderr);
  return 2;
}

}  // namespace

// The first option that answers ends the reading: -hV shows the help and never reaches the
// version. The function only returns a code; ending the program is left to its caller.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  int choice;
  // The letters here must agree with those in kOptions. A letter present only in the table would
  // work in its long form alone.
  while ((choice = getopt_long(argc, argv, "hV", kOptions, nullptr)) != -1) {
    switch (choice) {
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
      case 'V':
        std::printf("olvar %s\n", OLVAR_VERSION);
        return 0;
      default:  // getopt_long has named the option on stderr
        return UsageError();
    }
  }
  // getopt_long leaves optind at the first argument that is not an option. Only that one is named,
  // even when several follow.
  if (optind < argc) {
    std::fprintf(stderr, "olvar: unexpected argument '%s'\n", argv[optind]);
    return UsageError();
  }
  return std::nullopt;
}
