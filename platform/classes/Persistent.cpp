/*
 * Makes assignment a two-way exchange: Assign hands the work to the source's AssignTo, whose
 * default sends the failure back to the destination, so the error can name both classes.
 */
#include "platform/classes/Persistent.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {

void TPersistent::Assign(TPersistent* source) {
  // AssignError does not return, so the call below never sees a null source.
  if (!source) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  String sourceName = source ? source->ClassName() : String("nil");
  throw EConvertError(Format(SAssignError, {sourceName, ClassName()}));
}

String TPersistent::GetNamePath() const {
  String result = ClassName();
  if (TPersistent* owner = GetOwner()) {
    String ownerPath = owner->GetNamePath();
    if (!ownerPath.empty()) result = ownerPath + "." + result;
  }
  return result;
}

}  // namespace vcl
