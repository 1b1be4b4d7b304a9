/*
 * Moves whole files between disk and memory through C streams, turning each failure into a
 * RenderError. OpenFile closes what these functions open on every exit path; the caller's input
 * stream is read but never closed here.
 */
#include "apps/zu-render/RenderFiles.h"

#include <cerrno>
#include <cstring>

#include "apps/zu-render/RenderArguments.h"
#include "apps/zu-render/RenderError.h"

namespace zurender {
namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string ReadAll(std::FILE* file, std::size_t maxBytes) {
  std::string text;
  char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
    // Checked after each chunk, so at most one 64 KiB buffer is held beyond the limit; a text of
    // exactly maxBytes passes.
    if (text.size() > maxBytes) {
      throw RenderError("the form file is over the limit of " + std::to_string(maxBytes) +
                        " bytes");
    }
  }
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  if (std::ferror(file)) throw RenderError("cannot read the form file: " + Reason(errno));
  return text;
}

class OpenFile {
 public:
  explicit OpenFile(std::FILE* file) : FFile(file) {}
  ~OpenFile() {
    if (FFile) std::fclose(FFile);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::FILE* Get() const { return FFile; }
  // Closes now; false when flushing the last bytes failed.
  bool Close() {
    std::FILE* file = FFile;
    // Cleared before closing so the destructor does not close the file a second time.
    FFile = nullptr;
    return std::fclose(file) == 0;
  }

 private:
  std::FILE* FFile;
};

}  // namespace

std::string ReadFormSource(const std::string& path, std::FILE* input, std::size_t maxBytes) {
  if (path == kStandardInputPath) return ReadAll(input, maxBytes);
  OpenFile file(std::fopen(path.c_str(), "rb"));
  if (!file.Get()) throw RenderError("cannot read the form file: " + Reason(errno));
  return ReadAll(file.Get(), maxBytes);
}

void WriteOutputFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  OpenFile file(std::fopen(path.c_str(), "wb"));
  if (!file.Get()) throw RenderError("cannot write " + path + ": " + Reason(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.Get()) == bytes.size();
  // Saved now because the close below may overwrite errno. Both results matter: buffered bytes can
  // still fail to reach the disk when the file is closed.
  const int writeError = errno;
  const bool closed = file.Close();
  if (written && closed) return;
  const int error = written ? errno : writeError;
  std::remove(path.c_str());
  throw RenderError("cannot write " + path + ": " + Reason(error));
}

}  // namespace zurender
