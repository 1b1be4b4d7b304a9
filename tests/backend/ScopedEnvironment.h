#pragma once
// Sets environment variables for the life of a scope and puts the old values back.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace backendtest {

// Copying is disabled because a copy would restore the same variables a second time.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    // Going backwards matters when a name was set twice: the value saved first, from before the
    // scope, is written last. A variable that did not exist is removed, not left empty.
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

  void Set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied because setenv may invalidate the pointer from getenv.
    FSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

}  // namespace backendtest
