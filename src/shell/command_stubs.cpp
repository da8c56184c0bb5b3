// Commands not built yet: each brings the menu back. A command's module
// removes its line here when it defines the command.
#include "shell/commands.h"

