/*
 * Lets a test change rows or whole files of the packed tables before the game reads them. A
 * changed sheet is rebuilt as text cells, serialised, encrypted and provided under its table name.
 * Then the singletons are dropped, so the next use of a table loads the changed content, and a
 * table must be fetched again after each change.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "base/Random.h"
#include "engine/assets/Resources.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTable.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/base/CapturedLog.h"
#include "support/engine/FreshResources.h"

/// A test on the packed content, without a scene. Tables load on first use, so sheets are changed before that.
class ContentTest : public testing::Test {
 protected:
  /// Cells by heading; the others are empty.
  using Row = std::map<std::string, std::string>;

  ContentTest() {
    ForgetMountedFiles();
    Resources::MountPackedBundles();
    Random::Seed(1);
    // Comes after the mounting, because it loads the global variables at once.
    ForgetTables();
  }

  ~ContentTest() override {
    // Releases the tables first, so that none built on a changed sheet reaches the next test.
    Qv::SingletonContainer::Release();
    Resources::MountPackedBundles();
  }

  /// The global variables are loaded straight away, since their getters never load them.
  static void ForgetTables() {
    Qv::SingletonContainer::Release();
    GameTable_EnvVars::CreateInstance();
  }

  static void ReplaceFile(const std::string& name, ByteView plain) {
    Resources::Provide("Tables/" + name + ".bytes", AsText(Qv::CryptUtils::EncryptBytesToBytes(plain)));
    ForgetTables();
  }

  static void AddRows(const std::string& sheet, const std::vector<Row>& rows) { Provide(sheet, rows, true); }
  static void ReplaceRows(const std::string& sheet, const std::vector<Row>& rows) { Provide(sheet, rows, false); }

 private:
  static void Provide(const std::string& sheet, const std::vector<Row>& rows, bool keepRows) {
    Qv::QvTable packed;
    ASSERT_TRUE(packed.LoadFromBin("Tables/" + sheet, true));

    // Row 0 holds the headings, so packed row n lands at n + 1. With three packed rows kept, this
    // starts with four entries and the first added row becomes the fifth.
    std::vector<std::vector<std::string>> cells(1 + (keepRows ? packed.RowsCount() : 0));
    for (int column = 0; column < packed.ColumnsCount(); ++column) {
      cells[0].push_back(packed.Heading(column));
      for (int row = 1; row < std::ssize(cells); ++row) cells[row].push_back(packed.Cell(row - 1, column));
    }
    for (const Row& row : rows) {
      auto& added = cells.emplace_back(packed.ColumnsCount());
      for (const auto& [heading, text] : row) {
        int column = 0;
        // An unknown heading fails the test and returns before the sheet is replaced.
        ASSERT_TRUE(packed.ColumnKeyToIndex(heading, column)) << heading;
        added[column] = text;
      }
    }
    ReplaceFile(sheet, Qv::QvTable::Serialize(cells));
  }
};
