/*
 * Answers system metrics from one shared, changeable table that starts with fixed values for a
 * 1024 x 768 screen. GetSystemMetrics reads it, SetSystemMetric overrides single entries, and
 * ResetSystemMetrics replaces the whole table with a freshly built one.
 */
#include "platform/gdi/SystemMetrics.h"

#include <array>

namespace win {
namespace {

using MetricTable = std::array<int, kSystemMetricCount>;

MetricTable ClassicMetrics() {
  // Value initialisation zeroes the table, so an index not set below answers 0, just as one out of
  // range does.
  MetricTable m{};
  // Writes without a range check: each SM_ index passed here must be below kSystemMetricCount.
  const auto set = [&m](int index, int value) { m[index] = value; };
  set(SM_CXSCREEN, 1024);
  set(SM_CYSCREEN, 768);
  set(SM_CXVSCROLL, 17);
  set(SM_CYHSCROLL, 17);
  set(SM_CYVSCROLL, 17);
  set(SM_CXHSCROLL, 17);
  set(SM_CYVTHUMB, 17);
  set(SM_CXHTHUMB, 17);
  set(SM_CYCAPTION, 19);
  set(SM_CXBORDER, 1);
  set(SM_CYBORDER, 1);
  set(SM_CXDLGFRAME, 3);
  set(SM_CYDLGFRAME, 3);
  set(SM_CXFRAME, 4);
  set(SM_CYFRAME, 4);
  set(SM_CXEDGE, 2);
  set(SM_CYEDGE, 2);
  set(SM_CXICON, 32);
  set(SM_CYICON, 32);
  set(SM_CXCURSOR, 32);
  set(SM_CYCURSOR, 32);
  set(SM_CXSMICON, 16);
  set(SM_CYSMICON, 16);
  set(SM_CYMENU, 19);
  set(SM_CXFULLSCREEN, 1024);
  set(SM_CYFULLSCREEN, 768 - 19);
  set(SM_MOUSEPRESENT, 1);
  set(SM_CXMIN, 112);
  set(SM_CYMIN, 27);
  set(SM_CXSIZE, 18);
  set(SM_CYSIZE, 18);
  set(SM_CXMINTRACK, 112);
  set(SM_CYMINTRACK, 27);
  set(SM_CXDOUBLECLK, 4);
  set(SM_CYDOUBLECLK, 4);
  set(SM_CXICONSPACING, 75);
  set(SM_CYICONSPACING, 75);
  set(SM_CMOUSEBUTTONS, 3);
  set(SM_CXMINSPACING, 160);
  set(SM_CYMINSPACING, 24);
  set(SM_CYSMCAPTION, 15);
  set(SM_CXSMSIZE, 12);
  set(SM_CYSMSIZE, 15);
  set(SM_CXMENUSIZE, 18);
  set(SM_CYMENUSIZE, 18);
  set(SM_CXMINIMIZED, 160);
  set(SM_CYMINIMIZED, 24);
  set(SM_CXMAXTRACK, 1036);
  set(SM_CYMAXTRACK, 780);
  set(SM_CXMAXIMIZED, 1032);
  set(SM_CYMAXIMIZED, 776);
  set(SM_CXDRAG, 4);
  set(SM_CYDRAG, 4);
  set(SM_CXMENUCHECK, 13);
  set(SM_CYMENUCHECK, 13);
  set(SM_MOUSEWHEELPRESENT, 1);
  set(SM_CXVIRTUALSCREEN, 1024);
  set(SM_CYVIRTUALSCREEN, 768);
  set(SM_CMONITORS, 1);
  set(SM_SAMEDISPLAYFORMAT, 1);
  return m;
}

// Filled on first use, then shared by the readers and writers below.
MetricTable& Metrics() {
  static MetricTable table = ClassicMetrics();
  return table;
}

bool InTable(int index) { return index >= 0 && index < kSystemMetricCount; }

}  // namespace

int GetSystemMetrics(int index) { return InTable(index) ? Metrics()[index] : 0; }

namespace gdi {

// An index outside the table is ignored. Related metrics are not recomputed: after SM_CYSCREEN is
// set to 600, SM_CYFULLSCREEN still answers 749 (768 - 19).
void SetSystemMetric(int index, int value) {
  if (InTable(index)) Metrics()[index] = value;
}

void ResetSystemMetrics() { Metrics() = ClassicMetrics(); }

}  // namespace gdi
}  // namespace win
