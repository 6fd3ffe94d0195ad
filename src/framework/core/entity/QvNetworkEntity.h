#pragma once

#include "framework/core/entity/QvEntity.h"
#include "framework/core/net/QvPacket.h"

namespace Qv {

/// An entity that every client of the framework's socket network holds a copy of. One client drives it and sends its
/// transform; the other copies glide after it. Damage and hit points travel from any copy.
class QvNetworkEntity : public QvEntity {
  COMPONENT(QvNetworkEntity, QvEntity)

  /// With the new driver's client number.
  Event<int> onOverrideOwnerChanged;

  bool IsDrivenByClient() const { return _isDrivenByClient; }
  /// Whether whoever last sent a transform becomes the driver.
  bool DynamicNetworkDriven() const { return _dynamicNetworkDriven; }
  uint32_t EntityUniqueID() const { return _entityUniqueID; }
  void SetUniqueID(uint32_t id) { _entityUniqueID = id; }
  int OverrideOwnerID() const { return _overrideOwnerID; }
  void SetOverrideOwnerID(int id) { _overrideOwnerID = id; }
  float LerpTarget_Time() const { return _lerpTarget_Time; }
  void SetLerpTarget_Time(float seconds) { _lerpTarget_Time = seconds; }

  /// This client's number on the network.
  virtual int GetOwnerUniqueID();
  virtual void SetDrivenByClient(bool bSet, int nOverrideOwner);

  /// A received position and heading. The first one, and any that is far away, is jumped to.
  void SetLerpTarget(Vector3 vPos, float fRot);
  Vector3 GetLerpedPosition(float fT) const;
  Quaternion GetLerpedRotation(float fT) const;
  Vector3 GetLerpMoveVector() const;

  // Received changes are applied without being sent on.
  void PacketProc_OnStatChangeHP(float fMaxHP, float fCurHP);
  /// The sender's hit points win only when they are lower.
  void PacketProc_OnDamage(float fDamage, float fCurHP);

  void OnDamage(float fDamage) override;
  void SetPosition(Vector3 vPos) override;
  void SetRotation(Vector3 vEuler) override;
  void Describe(Fields& f) override;

 protected:
  void Init() override;
  void Tick(float fDelta) override;
  void OnStatChange_HP() override;

  void Follow();
  void SendTransform();

  bool _isDrivenByClient = false;
  bool _dynamicNetworkDriven = false;
  uint32_t _entityUniqueID = 0;
  int _overrideOwnerID = 0;
  Vector3 _lerpStart_Pos;
  Vector3 _lerpStart_Rot;
  Vector3 _lerpTarget_Pos;
  Vector3 _lerpTarget_Rot;
  bool _callbackEventEnabled = true;
  bool _networkPosInitialized = false;
  float _lerpTarget_Time = 0;

 private:
  QvPacket NewPacket(QvProtocol::e protocol);
  void SendStats(QvProtocol::e protocol, float first, float second);
};

/// A networked entity that only follows by itself, and sends its transform when it is asked to.
class QvPhotonNetEntity : public QvNetworkEntity {
  COMPONENT(QvPhotonNetEntity, QvNetworkEntity)

  void SendTransformSyncPacket() { SendTransform(); }

 protected:
  void Tick(float fDelta) override;
};

}  // namespace Qv
