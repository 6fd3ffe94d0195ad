#pragma once

#include "base/Callback.h"
#include "base/Ptr.h"
#include "base/Routine.h"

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
