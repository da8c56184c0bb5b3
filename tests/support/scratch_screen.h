// A fresh scripted screen with the cursor at (1, 1) and printing off, on a
// fresh drive C: (ScratchDirectoryTest).
#pragma once

#include "present/display.h"
#include "support/scratch_directory.h"
#include "support/session.h"
#include "tui/screen.h"

class ScratchScreenTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    StartSession();
    InitScreen();
    MoveCursor(1, 1);
  }

  OutputSettings output;
};
