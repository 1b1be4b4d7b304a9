#pragma once
// Running one hostile case in a child process with a ceiling on its address space and a time
// limit, and measuring its peak resident memory and its time. Under the sanitizers, which need
// address space of their own, only the time is bounded (more loosely).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hostile {

struct Bounds {
  std::uint64_t AddressSpaceBytes = 0;
  int TimeoutMs = 10000;
};

struct BoundedResult {
  bool TimedOut = false;
  int ExitCode = -1;  // -1 when the child did not exit by itself (killed, crashed, timed out)
  int Signal = 0;
  std::string Errors;  // what the child wrote to standard error
  double Seconds = 0;
  long PeakKb = 0;

  // "peak 23 MB, 0.05 s"
  std::string Figures() const;
};

// Runs `child` in a forked process and answers how it ended; its return value is the exit code.
BoundedResult RunBounded(const std::function<int()>& child, const Bounds& bounds);

// Runs the program beside this test program (bin/<name>) with the arguments, in `folder`.
BoundedResult RunProgramBounded(const std::string& name, const std::vector<std::string>& args,
                                const std::string& folder, const Bounds& bounds);

// Whether this build runs under AddressSanitizer.
bool Sanitized();

// The time limit a case gets: `ms` normally, a multiple of it under the sanitizers.
int TimeLimitMs(int ms);

}  // namespace hostile
