/*
 * Renders a small form through zu-render's command inside the test process and reads one pixel of
 * the PNG to learn whether a timer fired. The form text names a control registered by the fixture
 * and sets its interval and failure switch through the published properties. The control starts
 * its timer when its window is made and changes colour, or throws, on the first tick. Exit code
 * and error text come back through the fixture's Run.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "apps/RenderProgram.h"
#include "apps/zu-render/RenderCommand.h"
#include "platform/classes/TypInfo.h"
#include "platform/user/Timers.h"
#include "platform/vcl/controls/CustomControl.h"

namespace rendertest {
namespace {

using namespace vcl;

// Starts a timer of Interval ms when its window is made; the first tick turns it lime, or raises
// with FailOnTick.
class TTickingControl : public TCustomControl {
  ZU_CLASS(TTickingControl, TCustomControl)
  ZU_PUBLISHED_TABLE

 public:
  explicit TTickingControl(TComponent* owner) : TCustomControl(owner) {}

  Integer GetInterval() const { return FInterval; }
  void SetInterval(Integer value) { FInterval = value; }
  bool GetFailOnTick() const { return FFailOnTick; }
  void SetFailOnTick(bool value) { FFailOnTick = value; }

 protected:
  void CreateWnd() override {
    TCustomControl::CreateWnd();
    // FInterval is read here once, so it has to be set before the window exists; a later
    // SetInterval leaves the running timer as it is.
    win::SetTimer(GetHandle(), kTimerId, win::UINT(FInterval), nullptr);
  }
  void Dispatch(TMessage& message) override {
    if (message.Msg != win::WM_TIMER) return TCustomControl::Dispatch(message);
    // Stopped before anything else, so the tick happens once even when the next line throws.
    win::KillTimer(GetHandle(), kTimerId);
    if (FFailOnTick) throw Exception("the tick failed");
    SetColor(clLime);
  }
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(GetClientRect());
  }

 private:
  static constexpr win::UINT_PTR kTimerId = 1;
  Integer FInterval = 0;
  bool FFailOnTick = false;
};

ZU_PUBLISHED_BEGIN(TTickingControl)
  ZU_PROPERTY(Color, Color);
  ZU_PROPERTY(Int, Interval);
  ZU_PROPERTY(Bool, FailOnTick);
ZU_PUBLISHED_END

std::string TickingForm(bool failOnTick) {
  return std::string(R"(object Form1: TForm
  ClientWidth = 40
  ClientHeight = 30
  object Ticker: TTickingControl
    Left = 0
    Top = 0
    Width = 40
    Height = 30
    Color = clRed
    Interval = 100
    FailOnTick = )") +
         (failOnTick ? "True" : "False") + "\n  end\nend\n";
}

// zu-render run in this process, so that it can create the test's own classes.
class TimedRender : public ::testing::Test {
 protected:
  void SetUp() override { RegisterClass<TTickingControl>(); }
  void TearDown() override { UnRegisterClass<TTickingControl>(); }

  int Run(std::vector<std::string> args) {
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::FILE* errors = std::tmpfile();
    const int exitCode = zurender::RunRenderCommand(argv, stdin, stdout, errors);
    std::rewind(errors);
    char line[512] = "";
    // Keeps the first line only, up to 511 characters; a run that reported nothing leaves Errors
    // empty.
    Errors = std::fgets(line, sizeof line, errors) ? line : "";
    std::fclose(errors);
    return exitCode;
  }

  ScratchFolder Folder;
  std::string Errors;
};

TEST_F(TimedRender, TicksLetTheTimersThatFallDueFire) {
  const std::string form = Folder.Write("ticking.dfm", TickingForm(false));
  const std::string out = Folder.Path("out.png").string();
  struct Case {
    std::vector<std::string> Ticks;
    std::uint32_t Color;
  };
  // The interval is 100 ms: 50 ms of ticks fall short and leave the control red, 150 ms pass it
  // once and turn it lime. Red is the low byte here, so clRed reads as 0x0000FF.
  const Case cases[] = {
      {{}, 0x0000FF},
      {{"--ticks", "50"}, 0x0000FF},
      {{"--ticks", "150"}, 0x00FF00},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{form, "-o", out};
    args.insert(args.end(), c.Ticks.begin(), c.Ticks.end());
    ASSERT_EQ(Run(args), 0) << Errors;
    EXPECT_EQ(ColorAt(ReadPng(out), 20, 15), c.Color)
        << (c.Ticks.empty() ? "no ticks" : c.Ticks.back());
  }
}

TEST_F(TimedRender, AnExceptionWhileTheFormRunsFailsTheRender) {
  const std::string form = Folder.Write("failing.dfm", TickingForm(true));
  const std::string out = Folder.Path("out.png").string();
  EXPECT_EQ(Run({form, "-o", out, "--ticks", "150"}), 1);
  EXPECT_EQ(Errors, form + ": while the form ran: the tick failed\n");
  // A failed run must leave no picture behind that could be taken for a result.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace rendertest
