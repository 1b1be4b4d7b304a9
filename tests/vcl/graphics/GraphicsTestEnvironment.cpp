// Every graphics test runs with the graphics unit initialised, as the library's start-up does.

#include <gtest/gtest.h>

#include "platform/vcl/graphics/GraphicsUnit.h"

namespace {

class GraphicsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { vcl::InitGraphicsUnit(); }
  void TearDown() override { vcl::DoneGraphicsUnit(); }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new GraphicsEnvironment);

}  // namespace
