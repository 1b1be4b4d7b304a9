/*
 * Runs a function in a forked child under an address-space ceiling and a deadline, and reports
 * exit code, signal, standard error, time and peak memory. The child's standard error goes to an
 * in-memory file that the parent reads after the child has ended. RunProgramBounded takes the same
 * path: its child function changes folder and replaces the process with a neighbouring program,
 * which keeps the limits.
 */
#include "hostile/BoundedRun.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace hostile {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZU_HOSTILE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZU_HOSTILE_SANITIZED 1
#endif

std::string ReadAll(int fd) {
  std::string text;
  // The child shares this file offset and leaves it behind what it wrote, so it is set back before
  // reading.
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  return text;
}

}  // namespace

bool Sanitized() {
#ifdef ZU_HOSTILE_SANITIZED
  return true;
#else
  return false;
#endif
}

int TimeLimitMs(int ms) { return Sanitized() ? ms * 6 : ms; }

std::string BoundedResult::Figures() const {
  char text[64];
  // Rounds up to whole megabytes: 22529 KB gives 23552 / 1024 = 23.
  std::snprintf(text, sizeof text, "peak %ld MB, %.2f s", (PeakKb + 1023) / 1024, Seconds);
  return text;
}

BoundedResult RunBounded(const std::function<int()>& child, const Bounds& bounds) {
  const int errors = memfd_create("hostile-stderr", 0);
  if (errors < 0) throw std::runtime_error("memfd_create failed");
  // Output still buffered here would be copied by fork and written twice.
  std::fflush(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(errors, STDERR_FILENO);
    if (!Sanitized() && bounds.AddressSpaceBytes) {
      const rlimit limit{bounds.AddressSpaceBytes, bounds.AddressSpaceBytes};
      setrlimit(RLIMIT_AS, &limit);
    }
    // Stays 125 when the child throws; RunProgramBounded uses 126 for a folder it cannot enter and
    // 127 for a program it cannot start.
    int code = 125;
    try {
      code = child();
    } catch (...) {
    }
    std::fflush(nullptr);
    _exit(code);
  }

  BoundedResult result;
  const auto deadline = start + std::chrono::milliseconds(bounds.TimeoutMs);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      result.TimedOut = true;
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.PeakKb = usage.ru_maxrss;
  // A child that exits just before the kill still counts as timed out and keeps -1.
  if (WIFEXITED(status) && !result.TimedOut) result.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
  result.Errors = ReadAll(errors);
  close(errors);
  return result;
}

BoundedResult RunProgramBounded(const std::string& name, const std::vector<std::string>& args,
                                const std::string& folder, const Bounds& bounds) {
  const std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
  return RunBounded(
      [&] {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (chdir(folder.c_str()) != 0) return 126;
        execv(program.c_str(), argv.data());
        return 127;
      },
      bounds);
}

}  // namespace hostile
