#pragma once
// The gallery's form: every component of the library on one form, read from a form file. While
// it is shown, a timer samples the processor load and every level meter and value graph on the
// form shows it.
//
// What a display shows is named in the form file: a meter's Tag (0 the whole processor, k the
// k-th core) and a series' ValueName ("Total" or "CPU k"; anything else shows the total).

#include <string>
#include <string_view>
#include <vector>

#include "apps/gallery/ProcessorLoad.h"
#include "platform/vcl/forms/Form.h"
#include "src/panels/ZuPanelItem.h"

namespace gallery {

class TGalleryForm : public vcl::TForm {
  ZU_CLASS(TGalleryForm, vcl::TForm)
  ZU_PUBLISHED_TABLE

  // Reads the form from form-file text; `FileName` names it in error messages. The load is read
  // from `StatPath`, a file in the form of /proc/stat.
  TGalleryForm(vcl::TComponent* AOwner, std::string_view FormText, const vcl::String& FileName,
               std::string StatPath = "/proc/stat");
  // A gallery form that a form reader creates as the root of a file it reads (zu-render), reading
  // the load from /proc/stat.
  explicit TGalleryForm(vcl::TComponent* AOwner);
  void BeforeDestruction() override;

  // Milliseconds between two load samples.
  vcl::Cardinal GetSampleInterval() const { return FSampleInterval; }
  void SetSampleInterval(vcl::Cardinal Value);
  // Reads the load now and shows it on every meter, graph and the load caption.
  void SampleLoad();
  const ProcessorLoad& GetLoad() const { return FLoad; }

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
  // A link item of a panel was clicked: the Panels page says which.
  void PanelItemClick(vcl::TObject* Sender, zu::TZuPanelItem* Item);

 protected:
  void Dispatch(vcl::TMessage& Message) override;
  void DoShow() override;
  // The group named ThemedGroup takes the XP look as themes draw it (the form file leaves its
  // style out, so that programs without the gallery's classes can read the file).
  void Loaded() override;

 private:
  void StartSampling();
  void ShowLoadCaption();

  ProcessorLoad FLoad;
  vcl::Cardinal FSampleInterval = 500;
  int FClicks = 0;
};

}  // namespace gallery
