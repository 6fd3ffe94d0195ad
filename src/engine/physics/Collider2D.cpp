/*
 * Compares the enabled rectangles pair by pair in the physics phase and passes the overlapping
 * ones to the contact tracker, which reports enters and exits once the step is finished.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/ContactTracker.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RunningSet.h"

DEFINE_COMPONENT(Collider2D)

namespace {

RunningSet<Collider2D> running;
ContactTracker<Collider2D> contacts;
uint32_t lastSerial = 0;

const FrameSystem physics2D(FramePhase::Physics, Collider2D::StepAll);

}  // namespace

void Collider2D::Describe(Fields& f) { FIELDS(f, offset, size); }

void Collider2D::OnEnable() {
  // A fresh serial at each enabling keeps new contacts apart from those of an earlier enabling.
  _serial = ++lastSerial;
  running.Add(this);
}

void Collider2D::OnDisable() {
  running.Remove(this);
  contacts.Forget(this);
}

Rect Collider2D::WorldRect() const {
  const Vector2 middle = Object()->TransformPoint(Vector3::From(offset)).XY();
  const Vector2 scaled = size * Object()->WorldScale().XY();
  // A mirrored object has a negative scale, which would otherwise swap the corners.
  const Vector2 half{std::abs(scaled.x) / 2, std::abs(scaled.y) / 2};
  return Rect::FromCorners(middle - half, middle + half);
}

void Collider2D::StepAll() {
  running.ForEach([](Collider2D& first) {
    const Rect area = first.WorldRect();
    running.ForEach([&](Collider2D& second) {
      // Skips the rectangle itself and takes each pair once, from its lower serial.
      if (second._serial <= first._serial || !area.Overlaps(second.WorldRect())) return;
      contacts.Touch(uint64_t{first._serial} << 32 | second._serial, &first, &second,
                     &ContactListener::OnTriggerEnter2D, &ContactListener::OnTriggerExit2D);
    });
  });
  contacts.FinishStep();
}
