/*
 * Declares the store popup, which adds pooled rows and a purchase in two steps, confirm and reply,
 * to the common event countdown.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "ui/screens/events/UIPopup_EventGame.h"

class EventStoreData;
class UIList_EventStoreSlot_Item;
class UIPopup_Purchase_Item;
struct ServerResponse_EventStore;

/// An event's store: reward boxes for the tokens that its dungeon pays, some of them a limited number of times.
class UIPopup_EventStore : public UIPopup_EventGame {
  COMPONENT(UIPopup_EventStore, UIPopup_EventGame)

 public:
  void Init(const std::string& szTid);
  void Refresh();
  void OnClickPurchase(Ref<UIList_EventStoreSlot_Item> pRow);

  void Describe(Fields& f) override;

 protected:
  void OnFixedStep() override;
  void OnTextSetting() override { Refresh(); }

 private:
  void OnConfirmPurchase(Ref<UIPopup_Purchase_Item> pPurchase);
  void OnResponsePurchase(Ptr<ServerResponse_EventStore> pReply);
  // Empty when there is no store or it has no entries.
  std::string TicketKey() const;

  Ref<Text> _text_Ticket;
  Ref<RectTransform> _contentRoot;
  Ref<UIList_EventStoreSlot_Item> _contentInstance;
  Qv::LocalObjectPool<UIList_EventStoreSlot_Item> vPool;
  // Null until Init finds the store; the handlers and the fixed step check it first.
  Ptr<EventStoreData> _eventStore;
  // Id of the box last tapped, as the one-element list that the request takes.
  std::vector<std::string> _purchaseTID;
};
