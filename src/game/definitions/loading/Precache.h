#pragma once

#include "base/Callback.h"
#include "base/Ptr.h"
#include "base/Routine.h"
#include "framework/core/util/ObjectUtils.h"

/// Completes at once when there is nothing to draw, or nothing to draw it with.
void WarmUpOnGPU(Qv::Utils::AnyObject original, Callback<> onComplete);

/// Warms up a model or effect row and waits until it reports back. An absent row costs no frame.
template <class Row>
Routine PrecacheAndWait(Ptr<Row> row) {
  if (!row) co_return;
  const Ptr<bool> done = New<bool>(false);
  row->Precache([done] { *done = true; });
  while (!*done) co_await EndOfFrame();
}

/// Undoes the warm-up of each row that is there.
template <class... Rows>
void KillPrecacheOf(const Ptr<Rows>&... rows) {
  ((rows ? rows->KillPrecache() : void()), ...);
}
