#pragma once

#include "base/Callback.h"
#include "base/Ptr.h"
#include "base/Routine.h"
#include "framework/core/util/ObjectUtils.h"

/// Completes at once when there is nothing to draw, or nothing to draw it with. While the warm-ups are held, it notes
/// the object and completes without drawing it.
void WarmUpOnGPU(Qv::Utils::AnyObject original, Callback<> onComplete);

/// A battle loads its level before its opening drama, and drawing what the level loaded to prepare the driver costs
/// far more there than loading it, up to seconds a kind in a software renderer whose shader cache is still empty. So
/// the battle holds those drawings while it loads and makes them once the drama is on screen, one a frame.
namespace HeldWarmUps {

void Hold();
/// Draws the earliest of the held warm-ups whose object is still there, and answers whether it drew one. Once none is
/// left, the warm-ups are no longer held.
bool DrawNext();
size_t Count();
/// Forgets the held warm-ups, for a battle that stops loading.
void Drop();

}  // namespace HeldWarmUps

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
