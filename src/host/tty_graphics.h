/*
 * Showing the graphics framebuffer on the terminal. The terminal host calls
 * TtyPresentGraphics instead of drawing the text page while GraphicsMode is
 * set; TtyLeaveGraphics when graphics mode ends, before the text page is
 * repainted in full.
 */
#pragma once

void TtyPresentGraphics();
void TtyLeaveGraphics();
