/*
 * The terminal's clipboard: OSC 52 ("ESC ] 52 ; c ; base64 BEL"), which
 * xterm (with its allowWindowOps or disallowedWindowOps resource allowing
 * it), kitty, foot, WezTerm, Alacritty, iTerm2 and tmux (set-clipboard on)
 * take; a terminal without it ignores the sequence.
 */
#pragma once

#include <string>
#include <string_view>

std::string TtyBase64(std::string_view bytes);
// The sequence that puts utf8 on the clipboard.
std::string TtyClipboardSequence(std::string_view utf8);
