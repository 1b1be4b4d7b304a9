/*
 * Plays the parent of the controls under test and turns the WM_NOTIFY, WM_DRAWITEM and WM_COMMAND
 * messages they send into records a test can inspect. SetUp clears the single shared record and
 * installs ParentProc before it creates the parent window. Notifications and draw requests are
 * stored first and then passed to the callback the test has set, whose result goes back to the
 * control. The mouse helpers turn client points into screen points for the base fixture's input.
 */
#include "ControlTestSupport.h"

#include "platform/user/controls/BuiltinClasses.h"

namespace usertest {
namespace {

// Notification codes are unsigned and count downwards, so the range runs from HDN_FIRST down to
// HDN_FIRST - 99. Codes outside it, such as NM_RELEASEDCAPTURE, must not be read as NMHEADERA.
bool IsHeaderCode(UINT code) { return code <= HDN_FIRST && code > HDN_FIRST - 100; }

Note Record(const NMHDR* hdr) {
  Note note;
  note.code = hdr->code;
  if (IsHeaderCode(hdr->code)) {
    const auto* header = reinterpret_cast<const NMHEADERA*>(hdr);
    note.item = header->iItem;
    if (header->pitem) {
      note.hasItem = true;
      note.cxy = header->pitem->cxy;
      note.order = header->pitem->iOrder;
    }
  }
  return note;
}

LRESULT ParentProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
  ParentRecord& parent = Parent();
  switch (message) {
    case WM_NOTIFY: {
      *handled = true;
      auto* hdr = reinterpret_cast<NMHDR*>(lParam);
      parent.notes.push_back(Record(hdr));
      return parent.answer ? parent.answer(hdr) : 0;
    }
    case WM_DRAWITEM: {
      *handled = true;
      auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      parent.draws.push_back(*draw);
      return parent.draw ? parent.draw(draw) : TRUE;
    }
    case WM_COMMAND:
      *handled = true;
      parent.commands.push_back(
          Command{LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
      return 0;
    default:
      return 0;
  }
}

}  // namespace

ParentRecord& Parent() {
  static ParentRecord record;
  return record;
}

void ControlTest::SetUp() {
  UserTest::SetUp();
  RegisterBuiltinClasses();
  Parent() = ParentRecord{};
  SetOverride(ParentProc);
  parent_ = TopLevel(100, 100, 400, 300);
  ASSERT_NE(parent_, nullptr);
}

void ControlTest::TearDown() {
  // The base teardown runs first, so a message sent during it still meets the test's own
  // callbacks; the reset then drops them and whatever they captured.
  UserTest::TearDown();
  Parent() = ParentRecord{};
}

namespace {
// The point may lie outside the client area: tests pass x = -40, or y = 40 on a 20-pixel header,
// to carry a gesture past the edge.
POINT OnScreen(HWND control, int x, int y) {
  POINT p{x, y};
  ClientToScreen(control, &p);
  return p;
}
}  // namespace

void ControlTest::PressAt(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  MouseDown(p.x, p.y);
}

void ControlTest::MoveTo(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  MouseMove(p.x, p.y);
}

void ControlTest::ReleaseAt(HWND control, int x, int y) {
  const POINT p = OnScreen(control, x, y);
  MouseUp(p.x, p.y);
}

std::vector<UINT> ControlTest::NoteCodes() const {
  std::vector<UINT> codes;
  for (const Note& n : Parent().notes) codes.push_back(n.code);
  return codes;
}

std::vector<Note> ControlTest::NotesWith(UINT code) const {
  std::vector<Note> out;
  for (const Note& n : Parent().notes)
    if (n.code == code) out.push_back(n);
  return out;
}

}  // namespace usertest
