/*
 * Writes a form holding both charts to form-file text and reads it back, to check that nothing is
 * lost on the way. One test compares a full round trip, one pins the stored text for charts left
 * at their initial values, and one reads a hand-written form in design mode and looks at the
 * pictures. The form that was read is kept in the fixture, apart from the host it was written
 * from, and is freed with each test.
 */
#include "components/charts/ChartFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"

namespace zutest {
namespace {

using zu::TZuGrid;
using zu::TZuSimpleGrid;

class ChartFormFileTest : public ChartFixture {
 protected:
  // The form read back is a second root that the host does not own, so it is freed here. The base
  // TearDown must still be called, since it frees the host.
  void TearDown() override {
    vcl::FreeAndNil(Read);
    ChartFixture::TearDown();
  }
  // The root is stored as well as returned, so TearDown frees it even when an ASSERT leaves the
  // test early. It holds one form: a second read in the same test would lose the first.
  vcl::TComponent* ReadBack(const vcl::String& Text) {
    Read = vcl::ReadComponentFromText(Text, "charts.dfm", nullptr, nullptr);
    return Read;
  }
  // Gives null both when no component has the name and when it is of another class, so callers
  // assert on the result before using it.
  template <class T>
  T* Find(vcl::TComponent* Root, const char* Name) {
    return dynamic_cast<T*>(Root->FindComponent(Name));
  }

  vcl::TComponent* Read = nullptr;
};

TEST_F(ChartFormFileTest, BothChartsComeBackAsTheyWereWritten) {
  Host->SetName("Host");
  auto* grid = Place<TZuGrid>(300, 120);
  grid->SetName("Graph");
  grid->SetMoveDelta(2);
  grid->SetGridLinesColor(vcl::clLime);
  grid->SetAlign(vcl::alBottom);
  zu::TZuGridValue* cpu = grid->GetGraphs()->Add();
  cpu->SetValueName("cpu");
  cpu->SetDynamicValue(42);
  cpu->SetTopShowLineColor(vcl::clYellow);
  cpu->SetBarShowLine(true);
  grid->GetGraphs()->Add()->SetLineThickness(3);
  zu::TZuGridMarkerLine* marker = grid->GetMarkerLines()->Add();
  marker->SetPosition(75);
  marker->SetStyle(vcl::psDot);
  grid->GetScale()->SetStyle(zu::TS_Numeric);
  grid->GetScale()->SetTopLabel("max");
  grid->GetScale()->SetMiddleLabelEnabled(true);

  auto* meter = Place<TZuSimpleGrid>();
  meter->SetName("Meter");
  meter->SetStyle(zu::DS_Acid);
  meter->SetBackGroundColor(vcl::clNavy);
  meter->SetValue(42);

  const vcl::String written = vcl::WriteComponentToText(Host);
  vcl::TComponent* root = ReadBack(written);
  // Writing the copy again must give the same text, which covers every stored property at once.
  // The checks below look at the objects themselves, since a value missing from both texts would
  // go unnoticed here.
  EXPECT_EQ(vcl::WriteComponentToText(root), written);

  auto* readGrid = Find<TZuGrid>(root, "Graph");
  ASSERT_NE(readGrid, nullptr);
  EXPECT_EQ(readGrid->GetMoveDelta(), 2);
  // The overhang follows from the MoveDelta of 2 that was read: 50 + 2. The bitmap width further
  // down relies on the same 52.
  EXPECT_EQ(readGrid->GetOverhang(), 52);
  EXPECT_EQ(readGrid->GetAlign(), vcl::alBottom);
  ASSERT_EQ(readGrid->GetGraphs()->GetCount(), 2);
  EXPECT_EQ(readGrid->GetGraphs()->GetItem(0)->GetValueName(), "cpu");
  EXPECT_EQ(readGrid->GetGraphs()->GetItem(0)->GetDynamicValue(), 42);
  EXPECT_EQ(readGrid->GetGraphs()->GetItem(0)->GetTopShowLineColor(), vcl::clYellow);
  EXPECT_TRUE(readGrid->GetGraphs()->GetItem(0)->GetBarShowLine());
  EXPECT_EQ(readGrid->GetGraphs()->GetItem(1)->GetLineThickness(), 3);
  ASSERT_EQ(readGrid->GetMarkerLines()->GetCount(), 1);
  EXPECT_EQ(readGrid->GetMarkerLines()->GetItem(0)->GetPosition(), 75);
  EXPECT_EQ(readGrid->GetMarkerLines()->GetItem(0)->GetStyle(), vcl::psDot);
  EXPECT_EQ(readGrid->GetScale()->GetStyle(), zu::TS_Numeric);
  // The label is joined to the top value by a space. The test never sets that value, so 100 is the
  // initial one.
  EXPECT_EQ(readGrid->GetScale()->GetTopText(), "max 100");
  EXPECT_EQ(readGrid->GetScale()->GetFont()->GetColor(), vcl::clGreen);
  // Loaded drew the empty grid at the size read.
  EXPECT_EQ(readGrid->GetBitmap()->GetWidth(), readGrid->GetWidth() + 52);

  auto* readMeter = Find<TZuSimpleGrid>(root, "Meter");
  ASSERT_NE(readMeter, nullptr);
  // The style comes first, so the stored colour overrides the preset.
  EXPECT_EQ(readMeter->GetStyle(), zu::DS_Acid);
  EXPECT_EQ(readMeter->GetBackGroundColor(), vcl::clNavy);
  // The test sets no scale colour, so clAqua can only come from the DS_Acid preset; the initial
  // colour is clGreen.
  EXPECT_EQ(readMeter->GetScaleColor(), vcl::clAqua);
  EXPECT_EQ(readMeter->GetValue(), 42);
}

TEST_F(ChartFormFileTest, EveryValueOfTheChartsIsStoredEvenAtItsInitialValue) {
  Host->SetName("Host");
  Place<TZuSimpleGrid>()->SetName("Meter");
  TZuGrid* grid = Place<TZuGrid>();
  grid->SetName("Graph");
  grid->GetGraphs()->Add();
  grid->GetMarkerLines()->Add();
  const vcl::String written = vcl::WriteComponentToText(Host);
  // The text is matched as one block, so the order is checked too. Style has to stand before the
  // colours: reading it applies a preset, which would overwrite colours read earlier.
  EXPECT_NE(written.find("    Style = DS_Classic\n"
                         "    BackGroundColor = clBlack\n"
                         "    GridLinesColor = clGreen\n"
                         "    TopShowLineColor = clRed\n"
                         "    BottomShowLineColor = clBlue\n"
                         "    ScaleColor = clGreen\n"
                         "    GridThickness = 2\n"
                         "    Value = 0\n"),
            vcl::String::npos)
      << written;
  EXPECT_NE(written.find("    MoveDelta = 1\n"
                         "    BackGroundColor = clBlack\n"
                         "    GridLinesColor = clGreen\n"
                         "    GridHeight = 15\n"
                         "    GridWidth = 15\n"
                         "    TopBevelHeight = 5\n"
                         "    BottomBevelHeight = 5\n"
                         "    GridThickness = 1\n"
                         "    Graphs = <\n"
                         "      item\n"
                         "        ValueName = 'TZuGridValue'\n"
                         "        DynamicValue = 0\n"
                         "        LineThickness = 1\n"
                         "        BarThickness = 4\n"
                         "        BarShowLine = False\n"
                         "      end>\n"
                         "    MarkerLines = <\n"
                         "      item\n"
                         "        Color = clMaroon\n"
                         "        Thickness = 1\n"
                         "        Position = 50\n"
                         "        Style = psSolid\n"
                         "      end>\n"),
            vcl::String::npos)
      << written;
  // The scale's defaults are declared, so only its font is written.
  EXPECT_EQ(written.find("Scale.Style"), vcl::String::npos);
  EXPECT_NE(written.find("Scale.Font.Color = clGreen"), vcl::String::npos);
}

TEST_F(ChartFormFileTest, ReadingForTheDesignerShowsTheEmptyGridAndTheLitMeter) {
  const char* text =
      "object Host: TForm\n"
      "  object Meter: TZuSimpleGrid\n"
      "    Value = 50\n"
      "  end\n"
      "  object Graph: TZuGrid\n"
      "    Top = 100\n"
      "  end\n"
      "end\n";
  vcl::TFormReadOptions options;
  options.Designing = true;
  // The result goes straight into Read because ReadBack has no way to pass the design-mode option.
  // TearDown frees it all the same.
  Read = vcl::ReadComponentFromText(text, "design.dfm", nullptr, nullptr, options);
  auto* form = dynamic_cast<vcl::TForm*>(Read);
  ASSERT_NE(form, nullptr);
  // The form is shown so that both charts get their windows and draw before their bitmaps are
  // examined.
  form->Show();
  Pump();
  auto* meter = Find<TZuSimpleGrid>(form, "Meter");
  auto* graph = Find<TZuGrid>(form, "Graph");
  ASSERT_TRUE(meter && graph);
  // Row 17 and row 10 lit, row 9 not.
  EXPECT_EQ(PixelOf(meter->GetBitmap(), 7, 71), vcl::clBlue);
  // The rows are sampled at y = 4 * row + 3, which gives 71 for row 17, 43 for row 10 and 39 for
  // row 9. An unlit row is clGreen.
  EXPECT_NE(PixelOf(meter->GetBitmap(), 7, 43), vcl::clGreen);
  EXPECT_EQ(PixelOf(meter->GetBitmap(), 7, 39), vcl::clGreen);
  // The control's initial width of 200 plus the overhang of 50. Row 5, checked next, is the top
  // grid line, just under the top bevel.
  EXPECT_EQ(graph->GetBitmap()->GetWidth(), 250);
  EXPECT_EQ(PixelOf(graph->GetBitmap(), 198, 5), vcl::clGreen);
}

}  // namespace
}  // namespace zutest
