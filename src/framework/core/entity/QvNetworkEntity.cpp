/*
 * Keeps the copies of one entity in step between clients. `_lerpTarget_Time` is one clock with two
 * uses: on the driver it tells when the transform is due to be sent, and on a follower it measures
 * the glide from the `_lerpStart_` values to the `_lerpTarget_` values, which a received transform
 * starts anew. Changes of hit points go out through `SendStats`, which `_callbackEventEnabled`
 * silences while received changes are applied, so that they do not echo between clients.
 */
#include "framework/core/entity/QvNetworkEntity.h"

#include "engine/physics/RigidBody.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/net/QvNetwork_Client.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvNetworkEntity)
DEFINE_COMPONENT(QvPhotonNetEntity)

namespace {

/// The share of the glide time after which the driver starts to send.
constexpr float kSendAfter = 0.75f;
// A target nearer than this to the start of the glide counts as standing still.
constexpr float kShortestMove = 0.1f;

float GlideSeconds() { return GEnv::Get()->_network_EntityPosLerpTime; }

}  // namespace

void QvNetworkEntity::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dynamicNetworkDriven);
}

// After this the next received transform is jumped to, since there is no earlier one to glide
// from.
void QvNetworkEntity::Init() {
  _lerpTarget_Time = 0;
  _networkPosInitialized = false;
}

int QvNetworkEntity::GetOwnerUniqueID() { return QvNetwork_Client::Instance()->ConnectionInfo()._clientID; }

void QvNetworkEntity::Tick(float fDelta) {
  if (IsDead()) return;
  _lerpTarget_Time += fDelta;
  if (_isDrivenByClient) {
    if (_lerpTarget_Time >= kSendAfter * GlideSeconds()) SendTransform();
    return;
  }
  // The glide alone places a follower, so speed left in its body must not push it off the path.
  if (_actorRigidBody) _actorRigidBody->velocity = _actorRigidBody->angularVelocity = {};
  Follow();
}

void QvPhotonNetEntity::Tick(float fDelta) {
  if (IsDead()) return;
  _lerpTarget_Time += fDelta;
  if (!_isDrivenByClient) Follow();
}

// Writes to the object directly, because this class's own `SetPosition` and `SetRotation` would
// collapse the glide to a single point. With a glide of 0.2 seconds, 0.05 on the clock gives a
// progress of 0.25.
void QvNetworkEntity::Follow() {
  const float glide = GlideSeconds();
  if (_lerpTarget_Time > glide) return;
  const float progress = glide > 0 ? _lerpTarget_Time / glide : 1;
  Object()->SetPosition(GetLerpedPosition(progress));
  Object()->SetRotation(GetLerpedRotation(progress));
  _moveDirection = GetLerpMoveVector();
}

Vector3 QvNetworkEntity::GetLerpedPosition(float fT) const { return Math::Lerp(_lerpStart_Pos, _lerpTarget_Pos, fT); }

// Blends rotations and not the angles, which would take a turn from 350 to 10 degrees back through
// 180.
Quaternion QvNetworkEntity::GetLerpedRotation(float fT) const {
  return Quaternion::Lerp(Quaternion::Euler(_lerpStart_Rot), Quaternion::Euler(_lerpTarget_Rot), fT);
}

Vector3 QvNetworkEntity::GetLerpMoveVector() const {
  const Vector3 move = _lerpTarget_Pos - _lerpStart_Pos;
  return move.Magnitude() < kShortestMove ? Vector3::Zero() : move.Normalized();
}

void QvNetworkEntity::SetLerpTarget(Vector3 vPos, float fRot) {
  if (_isDrivenByClient) return;
  const Vector3 heading{0, fRot, 0};
  _lerpTarget_Time = 0;
  if (!std::exchange(_networkPosInitialized, true)) {
    SetPosition(vPos);
    SetRotation(heading);
    return;
  }
  const bool jumps = Vector3::Distance(Object()->Position(), vPos) > GEnv::NETWORK_ENTITY_TELEPORT_DIST;
  // The glide starts where the object is now, even if the last one was cut short. For a jump both
  // ends are equal, so any progress gives the new place and the move vector is zero.
  _lerpStart_Pos = jumps ? vPos : Object()->Position();
  _lerpStart_Rot = jumps ? heading : Object()->EulerAngles();
  _lerpTarget_Pos = vPos;
  _lerpTarget_Rot = heading;
}

void QvNetworkEntity::SetPosition(Vector3 vPos) {
  Base::SetPosition(vPos);
  // Both ends move along, or the next `Follow` would pull the object back to the old path.
  if (!_isDrivenByClient) _lerpStart_Pos = _lerpTarget_Pos = vPos;
}

void QvNetworkEntity::SetRotation(Vector3 vEuler) {
  Base::SetRotation(vEuler);
  if (!_isDrivenByClient) _lerpStart_Rot = _lerpTarget_Rot = vEuler;
}

// A negative `nOverrideOwner` keeps the present owner, and the event is raised only when the
// number changes.
void QvNetworkEntity::SetDrivenByClient(bool bSet, int nOverrideOwner) {
  _isDrivenByClient = bSet;
  if (nOverrideOwner >= 0 && nOverrideOwner != _overrideOwnerID) {
    _overrideOwnerID = nOverrideOwner;
    Utils::SafeInvoke(onOverrideOwnerChanged, nOverrideOwner);
  }
  if (bSet) {
    // The clock starts past the sending threshold, so a new driver sends on its next tick.
    _lerpTarget_Time = GlideSeconds();
  } else {
    // Holds the copy in place until a transform arrives. The flag must already be cleared, as
    // `SetLerpTarget` ignores a driver.
    SetLerpTarget(Object()->Position(), Object()->EulerAngles().y);
  }
}

QvPacket QvNetworkEntity::NewPacket(QvProtocol::e protocol) {
  QvPacket packet(GetOwnerUniqueID(), protocol);
  packet.AddData(_entityUniqueID);
  return packet;
}

void QvNetworkEntity::SendTransform() {
  QvPacket packet = NewPacket(QvProtocol::NETWORKENTITY_TRANSFORM);
  packet.AddData(Object()->Position(), true);
  packet.AddData(Object()->EulerAngles().y, true);
  QvNetwork_Client::Instance()->SendPacket(packet);
}

void QvNetworkEntity::SendStats(QvProtocol::e protocol, float first, float second) {
  if (!_callbackEventEnabled) return;
  QvPacket packet = NewPacket(protocol);
  packet.AddData(Vector2{first, second}, true);
  QvNetwork_Client::Instance()->SendPacket(packet);
}

void QvNetworkEntity::OnStatChange_HP() {
  // The current value goes first, whereas `PacketProc_OnStatChangeHP` takes the maximum first.
  SendStats(QvProtocol::NETWORKENTITY_STATCHANGE_HP, _stat_CurHP, _stat_MaxHP);
}

void QvNetworkEntity::OnDamage(float fDamage) {
  // The base's change of hit points would send a packet of its own besides the damage packet. The
  // old value is put back, not simply true, so that damage applied by `PacketProc_OnDamage` stays
  // unsent.
  const bool wasEnabled = std::exchange(_callbackEventEnabled, false);
  Base::OnDamage(fDamage);
  _callbackEventEnabled = wasEnabled;
  SendStats(QvProtocol::NETWORKENTITY_STATCHANGE_DAMAGE, fDamage, _stat_CurHP);
}

void QvNetworkEntity::PacketProc_OnStatChangeHP(float fMaxHP, float fCurHP) {
  _callbackEventEnabled = false;
  SetStat_HP(fMaxHP, fCurHP, true);
  _callbackEventEnabled = true;
}

void QvNetworkEntity::PacketProc_OnDamage(float fDamage, float fCurHP) {
  _callbackEventEnabled = false;
  OnDamage(fDamage);
  // If this copy is left with 50 and the sender reports 40, it takes 40; a report of 60 changes
  // nothing, so hits that cross on the way do not heal.
  if (fCurHP < _stat_CurHP) SetStat_CurHP(fCurHP);
  _callbackEventEnabled = true;
}

}  // namespace Qv
