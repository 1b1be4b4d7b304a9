#pragma once
// The gallery's form: every component of the library on one form, read from a form file. While
// it is shown, a timer samples the processor load, which every level meter and value graph on
// the form shows, and the memory use, which every pie shows.
//
// What a display shows is named in the form file: a meter's Tag (0 the whole processor, k the
// k-th core), a series' ValueName ("Total" or "CPU k"; anything else shows the total) and a pie
// value's Caption (a kind of memory: "Applications", "Page cache", "Buffers", "Shared", "Free";
// values of other captions are left as they are).
//
// Once read, the form draws the icons of every PNG image collection whose items are named after
// one (GalleryIcons.h), and every PNG speed button takes the icon of the first collection that
// its Tag indexes.

#include <string>
#include <string_view>
#include <vector>

#include "apps/gallery/MemoryUse.h"
#include "apps/gallery/ProcessorLoad.h"
#include "platform/vcl/forms/Form.h"
#include "src/category/ZuCategoryItems.h"
#include "src/charts/ZuPieValues.h"
#include "src/panels/ZuPanelItem.h"

namespace gallery {

class TGalleryForm : public vcl::TForm {
  ZU_CLASS(TGalleryForm, vcl::TForm)
  ZU_PUBLISHED_TABLE

  // Reads the form from form-file text; `FileName` names it in error messages. The load is read
  // from `StatPath`, a file in the form of /proc/stat, the memory use from `MemInfoPath`, one in
  // the form of /proc/meminfo.
  TGalleryForm(vcl::TComponent* AOwner, std::string_view FormText, const vcl::String& FileName,
               std::string StatPath = "/proc/stat", std::string MemInfoPath = "/proc/meminfo");
  // A gallery form that a form reader creates as the root of a file it reads (zu-render), reading
  // the load from /proc/stat and the memory use from /proc/meminfo.
  explicit TGalleryForm(vcl::TComponent* AOwner);
  void BeforeDestruction() override;

  // Milliseconds between two load samples.
  vcl::Cardinal GetSampleInterval() const { return FSampleInterval; }
  void SetSampleInterval(vcl::Cardinal Value);
  // Reads the load now and shows it on every meter, graph and the load caption.
  void SampleLoad();
  const ProcessorLoad& GetLoad() const { return FLoad; }
  // Reads the memory use now and shows it on every pie.
  void SampleMemory();
  const MemoryUse& GetMemory() const { return FMemory; }

  // Makes the tab sheet with that name or caption (any case) the active page of its page
  // control; false when the form has none.
  bool ShowPage(std::string_view NameOrCaption);
  // The captions of every tab sheet, in creation order.
  std::vector<vcl::String> PageCaptions() const;

  // Handlers the form file binds.
  void ClickButtonClick(vcl::TObject* Sender);
  // The sender's Tag is the new sample interval.
  void IntervalButtonClick(vcl::TObject* Sender);
  // A speed button that stays down: while it is down, every smooth label casts a shadow.
  void ShadowButtonClick(vcl::TObject* Sender);
  // A markup label's link "gallery:NAME" shows the page NAME; other links lead nowhere here.
  void MarkupLinkClick(vcl::TObject* Sender, vcl::Integer LinkIndex, const vcl::String& LinkText,
                       const vcl::String& LinkHref);

  // How many samples fill the widest history of the form's value graphs.
  vcl::Integer SamplesToFillGraphs() const;
  // The category chosen in a group shows the panel beside it whose Tag is the category's.
  void CategoryClick(vcl::TObject* Sender, zu::TZuCategoryGroupItem* Category);
  // A pie's slice under the mouse is named in PieHoverLabel, until the mouse leaves it.
  void PieSectorEnter(vcl::TObject* Sender, zu::TZuPieValue* Section);
  void PieSectorLeave(vcl::TObject* Sender, zu::TZuPieValue* Section);

  // The folder the Lists page shows (the working folder unless set); it is read when the form is
  // first shown, beside a section of numbered rows.
  const std::string& GetListedFolder() const { return FListedFolder; }
  void SetListedFolder(std::string Folder) { FListedFolder = std::move(Folder); }
  static constexpr int kNumberedRows = 100000;

  // A link item of a panel was clicked: the Panels page says which.
  void PanelItemClick(vcl::TObject* Sender, zu::TZuPanelItem* Item);

 protected:
  void Dispatch(vcl::TMessage& Message) override;
  // The icons are drawn; the group named ThemedGroup takes the XP look as themes draw it (the
  // form file leaves its style out, so that programs without the gallery's classes can read it).
  void Loaded() override;
  void DoShow() override;

 private:
  void StartSampling();
  void DrawIcons();
  void ShowLoadCaption();
  void FillLists();

  ProcessorLoad FLoad;
  MemoryUse FMemory;
  vcl::Cardinal FSampleInterval = 500;
  int FClicks = 0;
  std::string FListedFolder = ".";
};

}  // namespace gallery
