/*
 * Runs a field's listed calls in order, looking up each method by name on its target at the moment
 * of the call.
 */
#include "engine/scene/MethodCalls.h"

#include "base/Log.h"
#include "engine/scene/Component.h"

void MethodCalls::Call::Describe(Fields& f) { FIELDS(f, target, method, arguments); }

void MethodCalls::Describe(Fields& f) { FIELDS(f, calls); }

void MethodCalls::operator()(Arguments eventArguments) const {
  // Walks a copy, since a called method may change the list it was called from.
  for (const Call& call : std::vector(calls)) {
    if (!call.target) continue;
    const std::vector<std::any> written(call.arguments.begin(), call.arguments.end());
    Guarded(call.method, [&] {
      const Method method = FindMethod(*call.target, call.method);
      if (!method) throw std::logic_error(std::string(call.target->Type().Name()) + " lists no such method");
      method(written.empty() ? eventArguments : Arguments(written));
    });
  }
}
