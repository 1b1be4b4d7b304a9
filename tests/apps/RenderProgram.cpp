/*
 * Starts the zu-render that lies beside the test program, with its standard streams tied to files
 * in a scratch folder, waits for it to end and reads those files back into a ProgramResult. The
 * picture helpers then decode a PNG the run left there and look at its pixels. The ScratchFolder
 * must outlive every use of its files, as its destructor deletes them.
 */
#include "apps/RenderProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/gdi/codecs/PngCodec.h"

// POSIX leaves this declaration to the program; passing it on gives the child the test's own
// environment.
extern char** environ;

namespace rendertest {
namespace {

// CMake puts every program into the build's bin folder, this test program included.
std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ProgramPath() { return ProgramFolder() / "zu-render"; }

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zu-render-test-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, which
  // afterwards holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  FPath = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code is used because an exception leaving a destructor would end
  // the process.
  std::error_code ignored;
  std::filesystem::remove_all(FPath, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& text) const {
  const std::filesystem::path path = Path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

ProgramResult RunZuRender(const ScratchFolder& folder, const std::vector<std::string>& args,
                          const std::string& input) {
  const std::string program = ProgramPath().string();
  // Plain files instead of pipes mean that a child writing a lot cannot block on a full pipe while
  // the parent waits for it. An empty input gives end of file at the first read.
  const std::string inputPath = folder.Write(".stdin", input);
  const std::string outputPath = folder.Path(".stdout").string();
  const std::string errorsPath = folder.Path(".stderr").string();

  // The array only borrows the characters of program and args, so both must live until the spawn
  // call is done.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::string workingDir = folder.Path("").string();
  // Makes relative names such as "form.dfm" resolve in the scratch folder.
  posix_spawn_file_actions_addchdir_np(&files, workingDir.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number directly, and the file actions are already released when
  // this throws.
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int status = 0;
  waitpid(pid, &status, 0);
  ProgramResult result;
  // A child ended by a signal has no exit code and is reported as -1, which no normal exit can
  // give.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Output = ReadText(outputPath);
  result.Errors = ReadText(errorsPath);
  return result;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

win::codecs::Image ReadPng(const std::filesystem::path& path) {
  return win::codecs::DecodePng(ReadBytes(path));
}

std::uint32_t ColorAt(const win::codecs::Image& image, int x, int y) {
  // Three bytes per pixel in the order blue, green, red. Pure red is stored as 0, 0, 255 and comes
  // back as 0x0000FF. The point must lie inside the picture.
  const std::uint8_t* bgr = image.PixelRow(y) + std::size_t(x) * 3;
  return std::uint32_t(bgr[2]) | std::uint32_t(bgr[1]) << 8 | std::uint32_t(bgr[0]) << 16;
}

int CountColor(const win::codecs::Image& image, int left, int top, int right, int bottom,
               std::uint32_t color) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += ColorAt(image, x, y) == color;
  }
  return count;
}

}  // namespace rendertest
