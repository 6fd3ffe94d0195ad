/*
 * Looks up console commands by word and passes them values as text. The number overloads of
 * ChangeConsoleVar format their value and join the text overload, so each command parses its own
 * type in one place.
 */
#include "framework/core/debug/QvConsoleOrder.h"

#include "base/Format.h"

namespace Qv {

Ptr<QvConsoleOrder> QvConsoleOrderContainer::FindConsoleOrder(std::string_view szConsole) {
  const auto found = std::ranges::find(_registedOrders, szConsole, &QvConsoleOrder::_console);
  return found == _registedOrders.end() ? nullptr : *found;
}

// Works on a copy, so sorting leaves the order of registration alone.
std::vector<Ptr<QvConsoleOrder>> QvConsoleOrderContainer::FindAllSimilarOrders(std::string_view szConsole) {
  std::vector<Ptr<QvConsoleOrder>> similar = _registedOrders;
  std::erase_if(similar, [&](const Ptr<QvConsoleOrder>& order) {
    return !Strings::ContainsIgnoreCase(order->_console, szConsole);
  });
  std::ranges::sort(similar, {}, &QvConsoleOrder::_console);
  return similar;
}

// True means that the word exists, even if the command refused the value.
bool QvConsoleOrderContainer::ChangeConsoleVar(std::string_view szConsole, std::string_view szValue) {
  const Ptr<QvConsoleOrder> order = FindConsoleOrder(szConsole);
  if (order) order->InvokeCallback(szValue);
  return order != nullptr;
}

bool QvConsoleOrderContainer::ChangeConsoleVar(std::string_view szConsole, int nValue) {
  return ChangeConsoleVar(szConsole, Format("{0}", nValue));
}

// Keeps three decimals, so 0.12345 arrives as "0.123".
bool QvConsoleOrderContainer::ChangeConsoleVar(std::string_view szConsole, float fValue) {
  return ChangeConsoleVar(szConsole, Format("{0:F3}", fValue));
}

}  // namespace Qv
