/*
 * Showing the graphics framebuffer on the terminal. The terminal host calls
 * TtyPresentGraphics instead of drawing the text page while GraphicsMode is
 * set; TtyLeaveGraphics when graphics mode ends, before the text page is
 * repainted in full.
 */
#pragma once

#include <string>

void TtyPresentGraphics();
void TtyLeaveGraphics();

// The terminal no longer shows the picture (it was cleared or written over):
// the next TtyPresentGraphics sends it again.
void TtyForgetGraphics();

// Whether the terminal can show the graphics screen; when not, reason says why.
bool TtyGraphicsAvailable(std::string& reason);

// The terminal's file descriptor (the one ncurses writes to); standard
// output until told otherwise.
void TtyGraphicsAttach(int terminalFd);
