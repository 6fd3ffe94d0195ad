#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Text.h"

namespace Qv {

/// A command of the debug console.
class QvConsoleOrder {
 public:
  virtual ~QvConsoleOrder() = default;

  /// False for an empty value, and for one that is not of the command's type.
  bool InvokeCallback(std::string_view szValue) { return !szValue.empty() && InvokeCallback_Element(szValue); }

  std::string _console;
  std::string _descript;

 protected:
  virtual bool InvokeCallback_Element(std::string_view szValue) = 0;
};

/// A command that takes an int, a float or a string.
template <class T>
class QvConsoleOrderOf : public QvConsoleOrder {
 public:
  Callback<T> _callback;

 private:
  bool InvokeCallback_Element(std::string_view szValue) override {
    std::optional<T> value;
    if constexpr (std::same_as<T, std::string>) {
      value = szValue;
    } else {
      value = Strings::Parse<T>(szValue);
    }
    if (value) _callback(*value);
    return value.has_value();
  }
};

class QvConsoleOrderContainer {
 public:
  /// Null without a callback, and when the word is taken.
  template <class T>
  static Ptr<QvConsoleOrder> RegistConsoleOrder(std::string szConsole, std::string szDesc, Callback<T> pCallback) {
    if (!pCallback || FindConsoleOrder(szConsole)) return nullptr;
    const auto order = New<QvConsoleOrderOf<T>>();
    order->_console = std::move(szConsole);
    order->_descript = std::move(szDesc);
    order->_callback = std::move(pCallback);
    return _registedOrders.emplace_back(order);
  }

  static Ptr<QvConsoleOrder> FindConsoleOrder(std::string_view szConsole);
  /// Those whose word contains the text in any letter case, sorted by word.
  static std::vector<Ptr<QvConsoleOrder>> FindAllSimilarOrders(std::string_view szConsole);

  /// False when no command has that word.
  static bool ChangeConsoleVar(std::string_view szConsole, std::string_view szValue);
  static bool ChangeConsoleVar(std::string_view szConsole, int nValue);
  static bool ChangeConsoleVar(std::string_view szConsole, float fValue);

  /// Forgets every command, as a program starts, so that each word may be taken again.
  static void Forget() { _registedOrders.clear(); }

 private:
  static inline std::vector<Ptr<QvConsoleOrder>> _registedOrders;
};

struct QvDebugFeatureOrder {
  std::string subject;
  std::string order;
};

class QvDebugFeatureContainer {
 public:
  static const std::vector<QvDebugFeatureOrder>& RegistedOrders() { return _registedOrders; }
  static void RegistDebugFeature(std::string szSubject, std::string szOrder) {
    _registedOrders.push_back({std::move(szSubject), std::move(szOrder)});
  }
  /// Forgets every feature, as a program starts.
  static void Forget() { _registedOrders.clear(); }

 private:
  static inline std::vector<QvDebugFeatureOrder> _registedOrders;
};

}  // namespace Qv
