#pragma once
// A file name in the test temporary folder that no other test process uses at the same time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace backendtest {

inline std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

}  // namespace backendtest
