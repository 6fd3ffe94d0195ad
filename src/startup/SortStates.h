#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"

/// How one kind of inventory list is sorted and filtered. It is saved with the client's settings.
class Isort {
 public:
  virtual ~Isort() = default;

  bool UpSort() const { return upSort; }
  void SetUpSort(bool ascending) { upSort = ascending; }
  virtual int Sort() const = 0;
  virtual void SetSort(int key) = 0;

  /// Shows every group again. The key and the direction stay.
  void Reset();
  bool IsFiltering();

  bool upSort = true;

 protected:
  /// One entry for each group; false hides it.
  using Filter = std::vector<Flag>;
  virtual std::vector<Filter*> Filters() = 0;

  /// Saved files hold the key twice, as "sort" and as "Sort".
  template <class Key>
  void DescribeOrder(Fields& f, Key& sort) {
    FIELDS(f, sort, upSort);
    f.Add("Sort", sort);
  }
};

class SortStateActor : public Isort {
 public:
  PLAIN_ENUM(e, Level, Element, CombatPower, Grade, Gather, Rarity, Max);

  /// A text key, or empty.
  static std::string GetSortTypeName(e eType);
  int Sort() const override { return sort; }
  void SetSort(int key) override { sort = static_cast<e>(key); }
  void Describe(Fields& f);

  e sort = Gather;
  Filter showByType = Filter(5, true), showByGrades = Filter(6, true), showByTrans = Filter(3, true);

 private:
  std::vector<Filter*> Filters() override { return {&showByType, &showByGrades, &showByTrans}; }
};

class SortStateEquip : public Isort {
 public:
  PLAIN_ENUM(e, Grade, Level, Gather, Limit, Type, Max);

  static std::string GetSortTypeName(e eType);
  int Sort() const override { return sort; }
  void SetSort(int key) override { sort = static_cast<e>(key); }
  void Describe(Fields& f);

  e sort = Grade;
  Filter showByType = Filter(6, true), showByElement = Filter(5, true), showExpOnly{true}, showExclusive{true};

 private:
  std::vector<Filter*> Filters() override { return {&showByType, &showByElement, &showExpOnly, &showExclusive}; }
};

class SortStateSymbol : public Isort {
 public:
  PLAIN_ENUM(e, Grade, Slot, Set, Gather, Max);

  static std::string GetSortTypeName(e eType);
  int Sort() const override { return sort; }
  void SetSort(int key) override { sort = static_cast<e>(key); }
  void Describe(Fields& f);

  e sort = Grade;
  Filter showBySlot = Filter(5, true), showBySet = Filter(5, true);

 private:
  std::vector<Filter*> Filters() override { return {&showBySlot, &showBySet}; }
};

class SortStateGlyph : public Isort {
 public:
  PLAIN_ENUM(e, Grade, Gather, Max);

  static std::string GetSortTypeName(e eType);
  int Sort() const override { return sort; }
  void SetSort(int key) override { sort = static_cast<e>(key); }
  void Describe(Fields& f);

  e sort = Grade;
  Filter showByGrade = Filter(9, true);

 private:
  std::vector<Filter*> Filters() override { return {&showByGrade}; }
};
