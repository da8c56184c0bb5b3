// Code page 437 against Unicode, and how a scripted session ends.
#include <gtest/gtest.h>

#include "pc/code_page_437.h"
#include "pc/host_link.h"
#include "support/session.h"

namespace {

TEST(CodePage437, EveryShownCharacterTypesBackToItsCode) {
  for (int code = 0x20; code < 256; ++code) {
    if (code == 0x7F) {
      continue;
    }
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code))), code) << code;
  }
}

TEST(CodePage437, GlyphsOfTheSystemsCharacters) {
  EXPECT_EQ(Cp437ToUtf8("\xE0\xE2\xFA"), "\u03B1\u0393\u00B7");  // α Γ ·
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\xB3"), "\u2554\u2550\u2557\u2502");
  EXPECT_EQ(Cp437ToUtf8("\x01\x7F"), "\u263A\u2302");
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  EXPECT_EQ(UnicodeToCp437(U'\u03B2'), 0xE1);  // β typed for ß
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);    // € has no code
  EXPECT_EQ(UnicodeToCp437(U'\u263A'), -1);    // the symbols of 1..31 are not typed
  EXPECT_EQ(UnicodeToCp437(U'\n'), -1);
}

TEST(ScriptedSession, HostExitEndsTheSessionWithItsCodeAndMessage) {
  StartSession();
  SessionEnd end = RunSession([] { HostExit(1, "Graphics init error"); });
  EXPECT_EQ(end.how, SessionEnd::How::Exited);
  EXPECT_EQ(end.exitCode, 1);
  EXPECT_EQ(end.message, "Graphics init error");
  EXPECT_EQ(RunSession([] {}).how, SessionEnd::How::Returned);
}

}  // namespace
