#pragma once

#include <string>
#include <vector>

#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/loading/GameTableData.h"

class ActorTableData_PC;
class GameItemData;
class IconTableData;
class UIList_EntitySlot;

/// One thing that a box can give.
class IRandomBoxElement {
 public:
  virtual ~IRandomBoxElement() = default;
  virtual eRandomBoxElementType::e ElementType() const = 0;
  virtual void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const = 0;

  /// From `minCount` up to but excluding `maxCount`; `minCount` when they are equal.
  int RollCount() const;

  /// Its weight in a draw.
  int dropPriority = 0;
  int minCount = 0;
  int maxCount = 0;
  uint8_t level = 0;
  uint8_t grade = 0;
  std::string targetTid;
};

/// Gives the class of one kind of element its kind.
template <eRandomBoxElementType::e Kind>
class RandomBoxElementOf : public IRandomBoxElement {
 public:
  eRandomBoxElementType::e ElementType() const final { return Kind; }
};

class RandomBoxElement_Item : public RandomBoxElementOf<eRandomBoxElementType::Item> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  Ptr<GameItemData> itemData;
};

class RandomBoxElement_Actor : public RandomBoxElementOf<eRandomBoxElementType::Actor> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  Ptr<ActorTableData_PC> actorData;
};

class RandomBoxElement_RandomBox : public RandomBoxElementOf<eRandomBoxElementType::RandomBox> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  std::string boxTid;
};

class RandomBoxElement_Money : public RandomBoxElementOf<eRandomBoxElementType::Money> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  eMoneyType::e moneyType = eMoneyType::Max;
};

class RandomBoxElement_Cash : public RandomBoxElementOf<eRandomBoxElementType::Cash> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  eCashType::e cashType = eCashType::Max;
};

class RandomBoxElement_Food : public RandomBoxElementOf<eRandomBoxElementType::Food> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
};

/// An event's token.
class RandomBoxElement_Ticket : public RandomBoxElementOf<eRandomBoxElementType::Ticket> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
  std::string ticketTid;
};

/// A league ticket, which has no picture.
class RandomBoxElement_TicketAIRank : public RandomBoxElementOf<eRandomBoxElementType::Ticket_AIRank> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot&, bool) const override {}
};

class RandomBoxElement_Sweep : public RandomBoxElementOf<eRandomBoxElementType::Sweep> {
 public:
  void ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const override;
};

/// The game's one container of rewards: it gives all of its elements, draws among them, or lets the player pick one.
class RandomBoxTableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int TotalPriority() const;
  /// The elements of one opening, by draw or by the player's pick; one may come several times.
  std::vector<Ptr<IRandomBoxElement>> ProcessDropList(std::string_view select = {});

  /// The elements of one class, in order, without looking into nested boxes.
  template <class Element>
  std::vector<Ptr<Element>> ElementsOf() const {
    std::vector<Ptr<Element>> found;
    for (const Ptr<IRandomBoxElement>& element : elements) {
      if (Ptr<Element> typed = element.As<Element>()) found.push_back(std::move(typed));
    }
    return found;
  }

  std::string nameLocale;
  std::string descLocale;
  /// The title of a mail that carries the box.
  std::string postDescLocale;
  Ptr<IconTableData> iconData;
  int dropCountMin = 0;
  int dropCountMax = 0;
  /// The position of the element that the latest draw chose.
  int dropIndex = 0;
  bool allReceive = false;
  /// Screens show what is inside in place of the box.
  bool showIconInnerBox = false;
  bool isSelectBox = false;
  std::vector<Ptr<IRandomBoxElement>> elements;
};
