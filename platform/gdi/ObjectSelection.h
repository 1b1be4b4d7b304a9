#pragma once
// Bookkeeping for objects held by DCs: every holder (the current state or a saved one) counts as
// a selection, and a deferred DeleteObject completes when the last holder lets go.

#include "platform/gdi/DeviceContext.h"

namespace win::gdi {

void Retain(HGDIOBJ object);
void Release(HGDIOBJ object);
void RetainState(const DCState& state);
void ReleaseState(const DCState& state);

// The stock pen, brush and font a new DC starts with, retained.
void SelectDefaultObjects(DCState& state);

// Points a memory DC's surface at its selected bitmap.
void AttachSelectedBitmap(DeviceContext& dc);

}  // namespace win::gdi
