// A fresh directory as drive C: for one test, removed afterwards; the
// pending DOS result and the printer start clean.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pc/dos/dos_file.h"
#include "pc/printer.h"

class ScratchDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/olvar-present-XXXXXX";
    directory_ = mkdtemp(pattern);
    DosSetStartDirectory(directory_);
    PrinterClose();
    DosIoResult();
  }
  void TearDown() override {
    PrinterClose();
    std::filesystem::remove_all(directory_);
  }

  std::string HostPath(const std::string& name) const { return directory_ + "/" + name; }

  std::string ReadHostFile(const std::string& name) const {
    std::ifstream in(HostPath(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void WriteHostFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(HostPath(name), std::ios::binary) << bytes;
  }

  std::string directory_;
};

// The first integer of each line of the DOS file at path, each followed by
// ";" ("" when it cannot be opened).
inline std::string ReadLineIntegers(const std::string& path) {
  DosFile file;
  DosReset(file, path);
  std::string text;
  while (!DosEof(file)) {
    text += std::to_string(DosReadInteger(file)) + ";";
    DosSkipLine(file);
  }
  if (file.mode != DosFileMode::Closed) {
    DosClose(file);
  }
  return text;
}
