#pragma once
// The whole of zu-render behind main: parse, read, render, write, report.

#include <cstdio>
#include <span>

namespace zurender {

// Answers the exit status: 0 on success, 1 after printing one error line on `errors`.
int RunRenderCommand(std::span<const char* const> args, std::FILE* input, std::FILE* output,
                     std::FILE* errors);

}  // namespace zurender
