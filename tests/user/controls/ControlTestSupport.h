#pragma once
// A parent window that records what the built-in controls tell it, and answers as a test says.

#include <functional>
#include <vector>

#include "../UserTestSupport.h"
#include "platform/user/controls/Header.h"
#include "platform/user/controls/OwnerDraw.h"

namespace usertest {

// One WM_NOTIFY, with the header item fields as the control proposed them (before the
// parent's answer could rewrite them).
struct Note {
  UINT code = 0;
  int item = -1;
  bool hasItem = false;
  int cxy = 0;
  int order = 0;
};

struct Command {
  WORD id = 0;
  WORD code = 0;
  HWND from = nullptr;
};

struct ParentRecord {
  std::vector<Note> notes;
  std::vector<DRAWITEMSTRUCT> draws;  // hDC is stale once the call returned
  std::vector<Command> commands;
  // Answers WM_NOTIFY; may rewrite the notification. Answers 0 when unset.
  std::function<LRESULT(NMHDR*)> answer;
  // Answers WM_DRAWITEM; TRUE when unset.
  std::function<LRESULT(DRAWITEMSTRUCT*)> draw;
};

ParentRecord& Parent();

class ControlTest : public UserTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mouse gestures in the client coordinates of `control`.
  void PressAt(HWND control, int x, int y);
  void MoveTo(HWND control, int x, int y);
  void ReleaseAt(HWND control, int x, int y);

  std::vector<UINT> NoteCodes() const;
  // The notifications with this code.
  std::vector<Note> NotesWith(UINT code) const;

  HWND parent_ = nullptr;
};

}  // namespace usertest
