/*
 * Keeps the list of controls that use a style and passes each change on to them. Controls join
 * through RegisterClient, and Changed walks the list and calls them back with the element id.
 * BeforeDestruction sends the last such call. The lookups here are the answers of a style that
 * provides no elements.
 */
#include "src/panels/ZuStyles.h"

#include <algorithm>

#include "platform/rtl/Exception.h"

namespace zu {

void TZuComponentStyle::BeforeDestruction() {
  vcl::TComponent::BeforeDestruction();
  Changed(seStyleDestroying);
}

vcl::HResult TZuComponentStyle::QueryInterface(const vcl::TGUID& IID, void** Obj) {
  if (AnswerInterface<IStyleSettingsControl>(this, IID, Obj) ||
      AnswerInterface<vcl::IInterface>(static_cast<IStyleSettingsControl*>(this), IID, Obj))
    return vcl::S_OK;
  *Obj = nullptr;
  return vcl::E_NOINTERFACE;
}

void TZuComponentStyle::RegisterClient(IStyleableControl* Control) {
  if (IsDestroying() || !Control || IsClient(Control)) return;
  FClients.push_back(Control);
}

void TZuComponentStyle::UnRegisterClient(IStyleableControl* Control) {
  std::erase(FClients, Control);
}

bool TZuComponentStyle::IsClient(IStyleableControl* Control) const {
  return std::find(FClients.begin(), FClients.end(), Control) != FClients.end();
}

void TZuComponentStyle::Changed(vcl::Integer ElementId) {
  if (FClients.empty()) return;
  // The walk uses a copy because a client may register or unregister controls from its callback,
  // which would invalidate an iterator into FClients.
  const std::vector<IStyleableControl*> starting = FClients;
  for (IStyleableControl* client : starting) {
    // A control that left during the walk may already be freed, so its pointer is compared with
    // the list before it is called.
    if (!IsClient(client)) continue;
    try {
      client->StyledElementChanged(ElementId);
    } catch (const vcl::Exception&) {
      // One client's failure must not keep the others on the old look.
    }
  }
  if (FOnChange) FOnChange(this);
}

bool TZuComponentStyle::StyleEnabled() { return !IsDestroying(); }

vcl::Integer TZuComponentStyle::GetOrdinaryStyleElement(vcl::Integer) { return -1; }

vcl::TPersistent* TZuComponentStyle::GetObjectStyleElement(vcl::Integer) { return nullptr; }

vcl::String TZuComponentStyle::GetStringStyleElement(vcl::Integer) { return {}; }

bool TZuComponentStyle::StyledElementEnabled(vcl::Integer) { return false; }

vcl::Integer TZuComponentStyle::UpdateStyleData(vcl::Integer) { return -1; }

}  // namespace zu
