#pragma once

#include <string>
#include <vector>

#include "framework/core/tables/QvTable.h"

using SheetCells = std::vector<std::vector<std::string>>;

/// Sets fixed cipher keys, so that a test needs no packed content.
void UseTestKeys();
Qv::QvTable MakeSheet(const SheetCells& cells);
/// Provides the encrypted resource "Tables/NAME".
void ProvideSheet(std::string_view name, const SheetCells& cells);
