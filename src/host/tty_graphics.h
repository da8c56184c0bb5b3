/*
 * Showing the graphics framebuffer on the terminal. The terminal host calls
 * TtyPresentGraphics instead of drawing the text page while GraphicsMode is
 * set; TtyLeaveGraphics when graphics mode ends, before the text page is
 * repainted in full.
 */
#pragma once

void TtyPresentGraphics();
void TtyLeaveGraphics();

// The terminal no longer shows the picture (it was cleared or written over):
// the next TtyPresentGraphics sends it again.
void TtyForgetGraphics();

// The terminal's file descriptor (the one ncurses writes to); standard
// output until told otherwise.
void TtyGraphicsAttach(int terminalFd);
