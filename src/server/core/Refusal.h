#pragma once

#include "net/eServerResult.h"

namespace Server {

/// Thrown to end a call with a failing code. Whatever the call has changed by then is undone.
struct Refusal {
  eServerResult::e code;
};

inline void Require(bool holds, eServerResult::e otherwise) {
  if (!holds) throw Refusal{otherwise};
}

/// Passes on the verdict of one of the game's own checks.
inline void Require(eServerResult::e verdict) { Require(verdict == eServerResult::OK_Success, verdict); }

/// The record or table row, which must exist.
template <class T>
Ptr<T> Required(Ptr<T> found, eServerResult::e otherwise = eServerResult::NetErr_Unknown) {
  Require(static_cast<bool>(found), otherwise);
  return found;
}

/// For a count that a request names.
inline void RequireCount(int64_t count, int64_t most) {
  Require(count >= 1 && count <= most, eServerResult::Bad_Err_Request_ParameterError);
}

}  // namespace Server
