/*
 * Starts programs with posix_spawn and keeps each wait within a deadline. RunProgram reads the
 * child's output through a pipe first and reaps it afterwards, both against the same deadline.
 * XvfbServer reads only the display number and leaves the server running until its destructor ends
 * it.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace backendtest {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Never negative, because poll would take a negative timeout as no limit.
  return left.count() > 0 ? int(left.count()) : 0;
}

std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  // The pointers borrow the strings of argv, which must outlive the returned vector.
  for (const std::string& arg : argv) out.push_back(const_cast<char*>(arg.c_str()));
  out.push_back(nullptr);
  return out;
}

// Spawns with stdout on `stdoutFd` (-1: unchanged), stderr on /dev/null, and `closeFd` closed
// in the child.
pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd, int closeFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (closeFd >= 0) posix_spawn_file_actions_addclose(&actions, closeFd);
  // The copy on descriptor 1 does not inherit close-on-exec, so it survives the exec although
  // RunProgram's pipe has that flag.
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args = ArgvOf(argv);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for the child until the deadline, then kills it; answers its exit status if it exited.
std::optional<int> Reap(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return std::nullopt;
    if (MillisecondsLeft(deadline) == 0) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be ignored, so this blocking wait collects the child and leaves no zombie.
      waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

// Reads from `fd` until end of file, `stop` (when given) or the deadline.
std::string ReadUntil(int fd, Clock::time_point deadline, char stop = '\0') {
  std::string text;
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int left = MillisecondsLeft(deadline);
    // A timeout and a poll error both end the read, and what arrived so far is returned.
    if (left == 0 || poll(&p, 1, left) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
    if (stop && text.find(stop) != std::string::npos) break;
  }
  return text;
}

}  // namespace

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

std::optional<int> RunProgram(const std::vector<std::string>& argv, int timeoutMs,
                              std::string* output) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = Spawn(argv, fds[1], -1);
  // While the parent holds a write end, the read below gets no end of file and would last until
  // the deadline.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return std::nullopt;
  }
  // Drained before the wait: a child that fills the pipe would block and never exit.
  const std::string text = ReadUntil(fds[0], deadline);
  close(fds[0]);
  if (output) *output = text;
  return Reap(pid, deadline);
}

bool XvfbServer::Start(int width, int height, int timeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int fds[2];
  // Without close-on-exec, as the server must inherit the write end under the very number passed
  // to it; the read end is marked separately.
  if (pipe(fds) != 0) return false;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  // The server writes the display number it took on the descriptor it is given.
  FPid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
               -1, fds[0]);
  close(fds[1]);
  if (FPid < 0) {
    close(fds[0]);
    return false;
  }
  const std::string number = ReadUntil(fds[0], deadline, '\n');
  close(fds[0]);
  const std::size_t end = number.find('\n');
  // No newline means the server ended or the time ran out. FPid stays set, so the destructor still
  // stops it. A reply of "99" and a newline gives ":99".
  if (end == std::string::npos || end == 0) return false;
  FDisplay = ":" + number.substr(0, end);
  return true;
}

XvfbServer::~XvfbServer() {
  if (FPid < 0) return;
  kill(FPid, SIGTERM);
  Reap(FPid, Clock::now() + std::chrono::seconds(3));
}

}  // namespace backendtest
