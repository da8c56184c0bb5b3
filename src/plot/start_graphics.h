/*
 * Opening the graphics screen for a drawing.
 */
#pragma once

// Registers the built-in drivers and font and opens graphics; a failure ends
// the program with exit code 1 after its message.
void StartGraphics();
