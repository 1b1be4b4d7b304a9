/*
 * Runs the framework's alignment pass with the panel items taken out of it, unless
 * CanAlignPanelItems lets them take part.
 */
#include "src/panels/ZuPanelItemsContainer.h"

#include <vector>

#include "src/panels/ZuPanelItem.h"

namespace zu {
namespace {

struct TLockedItem {
  TZuPanelItemBase* Item;
  vcl::TAlign Align;
  vcl::TAnchors Anchors;
};

}  // namespace

void TZuPanelItemsContainer::AlignControls(vcl::TControl* AControl, vcl::TRect& Rect) {
  std::vector<TLockedItem> locked;
  if (!CanAlignPanelItems()) {
    for (vcl::Integer i = 0; i < GetControlCount(); ++i) {
      auto* item = dynamic_cast<TZuPanelItemBase*>(GetControl(i));
      if (!item) continue;
      locked.push_back({item, item->GetAlign(), item->GetAnchors()});
      // The lock comes before SetAlign, whose alignment request would otherwise start another pass
      // from inside this one. It also keeps the item's bounds fixed until the lock is lifted.
      item->SetAlignLock(true);
      item->SetAlign(vcl::alNone);
    }
  }
  TZuCustomControl::AlignControls(AControl, Rect);
  // Setting an alignment also sets its anchors; the item's own come back after it.
  for (const TLockedItem& entry : locked) {
    entry.Item->SetAlign(entry.Align);
    entry.Item->SetAnchors(entry.Anchors);
    entry.Item->SetAlignLock(false);
  }
}

}  // namespace zu
