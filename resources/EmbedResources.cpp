// zu-embed-resources OUTPUT.cpp TYPE NAME FILE [TYPE NAME FILE]...
// Writes the C++ source that builds the given files into the library as its resource table
// (zu::EmbeddedResources). TYPE and NAME are resource names as the registry reads them: a
// string, or "#" and a number.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string type, name, file;
  std::vector<unsigned char> bytes;
};

// Names are pasted unescaped between quotes in the generated source, so a quote, a backslash or a
// control character would break the literal. The cast keeps bytes from 0x80 up acceptable: as a
// signed char they would be negative and fail the comparison with 0x20.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

bool Read(Entry& entry) {
  std::ifstream in(entry.file, std::ios::binary);
  if (!in) return false;
  entry.bytes.assign(std::istreambuf_iterator<char>(in), {});
  // An empty file counts as a failure too: its array would have no elements, which C++ does not
  // allow.
  return !in.bad() && !entry.bytes.empty();
}

std::string Source(const std::vector<Entry>& entries) {
  std::ostringstream out;
  out << "// Built by zu-embed-resources from the resources drawn at build time; not to be "
         "edited.\n"
         "#include \"src/package/ZuResources.h\"\n\n"
         "namespace zu {\nnamespace {\n\n";
  // The index ties both passes together: entry 0 is defined here as kResource0 and named again in
  // the table below.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << "constexpr unsigned char kResource" << i << "[] = {";
    const std::vector<unsigned char>& bytes = entries[i].bytes;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      out << (at % 16 == 0 ? "\n   " : "") << ' ' << unsigned(bytes[at]) << ',';
    }
    out << "\n};\n\n";
  }
  out << "constexpr TEmbeddedResource kResources[] = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << "    {\"" << entries[i].type << "\", \"" << entries[i].name << "\", kResource" << i
        << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "std::span<const TEmbeddedResource> EmbeddedResources() { return kResources; }\n\n"
         "}  // namespace zu\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  // After the program and the output path the arguments come in threes: one resource makes argc 5,
  // two make it 8.
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp TYPE NAME FILE [TYPE NAME FILE]...\n", argv[0]);
    return 2;
  }
  std::vector<Entry> entries;
  for (int i = 2; i < argc; i += 3) {
    Entry entry{argv[i], argv[i + 1], argv[i + 2], {}};
    if (!IsPlainName(entry.type) || !IsPlainName(entry.name)) {
      std::fprintf(stderr, "%s: bad resource name %s/%s\n", argv[0], argv[i], argv[i + 1]);
      return 1;
    }
    if (!Read(entry)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], entry.file.c_str());
      return 1;
    }
    entries.push_back(std::move(entry));
  }
  // Opened after every input has been read, so a bad name or an unreadable file leaves an earlier
  // output untouched.
  std::ofstream out(argv[1], std::ios::trunc);
  out << Source(entries);
  out.close();
  // Closing flushes the buffer, so testing afterwards also catches a write that failed late.
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
