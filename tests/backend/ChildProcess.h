#pragma once
// Running outside programs from tests, always bounded in time.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace backendtest {

// Whether an executable of that name is on PATH.
bool OnPath(const std::string& program);

// Runs a program to its end, or kills it after `timeoutMs`; answers its exit status (nullopt when
// it could not start, was killed or crashed) and, with `output`, what it wrote to stdout.
std::optional<int> RunProgram(const std::vector<std::string>& argv, int timeoutMs,
                              std::string* output = nullptr);

// An X server of its own on a free display, ended when the object goes.
class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Starts Xvfb with one screen of the given size (24-bit) and waits up to `timeoutMs` for it to
  // take a display; false when it does not.
  bool Start(int width, int height, int timeoutMs);
  // ":N" once started.
  const std::string& Display() const { return FDisplay; }

 private:
  pid_t FPid = -1;
  std::string FDisplay;
};

}  // namespace backendtest
