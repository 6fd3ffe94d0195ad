#pragma once

#include <string>
#include <string_view>

#include "base/Fields.h"

class Json;

/// Root of every request and reply. A packet travels as one JSON object whose keys are its listed fields.
struct IServerPacket {
  PLAIN_ENUM(e, Abstract, Game, Post, Friend, Purchase, PvP, Account, Coupon, Blockchain, Clan);

  virtual ~IServerPacket() = default;
  virtual void Describe(Fields& f) = 0;
  virtual e GetResponseType() const { return Abstract; }

  std::string SerializePacket() const;
  /// Fills this packet from JSON text. Throws `DataError` when the text does not fit its class.
  void DeserializePacket(std::string_view text);

  /// A packet that shares nothing with this one. A request's copy is a transaction of its own.
  template <class T>
  Ptr<T> Copy() const {
    const Ptr<T> copy = New<T>();
    CopyKeysTo(*copy);
    return copy;
  }

 protected:
  /// For what the fields alone cannot tell: which keys the text had.
  virtual void OnDeserialized(const Json& packet) {}

 private:
  void CopyKeysTo(IServerPacket& target) const;
};

/// Lists a packet's own keys. A text that is empty travels as null.
#define PACKET_FIELDS(...)            \
  void Describe(Fields& f) override { \
    Base::Describe(f);                \
    OPTIONAL_FIELDS(f, __VA_ARGS__);  \
  }

/// The same for a packet whose texts travel as "" while they are empty.
#define PACKET_FIELDS_KEEPING_EMPTY(...) \
  void Describe(Fields& f) override {    \
    Base::Describe(f);                   \
    FIELDS(f, __VA_ARGS__);              \
  }
