#pragma once

#include "base/Log.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/data/Extention_ByteArray.h"
#include "framework/core/tables/QvTable.h"

/// Reads untrusted bytes as a container, as its inner layer and as a plain sheet, then reads every cell that loaded.
/// Anything but success or a DataError is a finding. Answers how many of the three forms loaded.
inline int ReadAsSheetInEveryForm(ByteView input) {
  [[maybe_unused]] static const bool ready = [] {
    Qv::CryptUtils::SetKeys({"0123456789ABCDEF0123456789ABCDEF", "8letters"});
    Log::SetConsoleLevel(Log::Level::Exception);
    return true;
  }();
  const auto attempt = [](const auto& work) {
    try {
      work();
      return true;
    } catch (const DataError&) {
      return false;
    }
  };
  const auto loadAndRead = [&](const auto& load) {
    Qv::QvTable table;
    const bool loaded = attempt([&] { load(table); });
    for (int row = 0; row < table.RowsCount(); ++row) {
      attempt([&] { table.Cell(row, "id", false); });
      for (int column = 0; column < table.ColumnsCount(); ++column) {
        attempt([&] { table.Cell_FloatArray(row, column); });
        attempt([&] { table.Cell_RangeInt(row, column, '~'); });
      }
    }
    return loaded ? 1 : 0;
  };
  using Qv::Extention_ByteArray::Decompress;
  return loadAndRead([&](Qv::QvTable& table) { table.LoadFromMemory("container", input); }) +
         loadAndRead([&](Qv::QvTable& table) { table.ReadBinaryReader(Decompress(input), "inner"); }) +
         loadAndRead([&](Qv::QvTable& table) { table.ReadBinaryReader(input, "plain"); });
}
