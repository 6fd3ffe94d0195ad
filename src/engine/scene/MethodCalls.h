#pragma once

#include <any>
#include <string>
#include <vector>

#include "base/Fields.h"

class Component;

/// Calls that a template attaches to an event of a component, such as a button's click. List it as a field.
///
///     click="OnClickClose"   click="OnClickTab(2); Refresh"   click="Panel.Show(true)"
///
/// The receiver is the nearest enclosing component that lists the method, or one on the object named before the dot.
struct MethodCalls {
  struct Call {
    Ref<Component> target;
    std::string method;
    std::vector<std::string> arguments;

    void Describe(Fields& f);
  };

  std::vector<Call> calls;

  void Describe(Fields& f);

  /// A call written without arguments gets the event's own. One that throws is logged and the rest still run.
  void operator()(Arguments eventArguments = {}) const;
  void operator()(std::any eventArgument) const { (*this)(Arguments(&eventArgument, 1)); }
};
