/*
 * Copies the item settings of a panel style to the listed items and turns list entries back into
 * controls.
 */
#include "src/panels/ZuPanelItem.h"
#include "src/panels/ZuPanelParts.h"

namespace zu {

vcl::TControl* TZuPanelLinkItems::GetItem(vcl::Integer Index) const {
  return dynamic_cast<vcl::TControl*>(GetItems(Index)->GetInstance());
}

void TZuPanelLinkItems::ApplyStyle(TZuGroupBaseStyle* Style) {
  if (!Style) return;
  for (vcl::Integer i = 0; i < GetCount(); ++i) ApplyStyleToSingleItem(i, Style);
}

void TZuPanelLinkItems::ApplyStyleToSingleItem(vcl::Integer Index, TZuGroupBaseStyle* Style) {
  // Entries that are not TZuPanelItem are passed over.
  auto* item = dynamic_cast<TZuPanelItem*>(GetItem(Index));
  if (!item || !Style) return;
  TZuPanelLinkItemStyle* items = Style->GetItems();
  // Each setting is copied only if the style enables its element; otherwise the item keeps its own
  // value.
  if (Style->StyledElementEnabled(seItemsStaticUnderline))
    item->SetStaticUnderline(items->GetStaticUnderline());
  if (Style->StyledElementEnabled(seItemsColor)) item->SetLinkColor(items->GetColor());
  if (Style->StyledElementEnabled(seItemsSelectedColor))
    item->SetLinkSelectedColor(items->GetSelectedColor());
}

}  // namespace zu
