#pragma once

#include <string>
#include <string_view>

#include "engine/ui/UI.h"
#include "support/game/ServerTest.h"
#include "ui/widgets/lists/UIElement_List.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"

/// Widgets made from their templates on the helper canvas, in English, for a new guest against the real server.
class WidgetTest : public ServerTest {
 protected:
  WidgetTest();

  template <class T>
  static Ref<T> Make(std::string_view address) {
    return MakeObject(address)->template GetComponent<T>();
  }
  static Ref<SceneObject> PartOf(Ref<Component> widget, std::string_view path);
  template <class T>
  static Ref<T> Part(Ref<Component> widget, std::string_view path) {
    return PartOf(widget, path)->template GetComponent<T>();
  }
  /// Empty while that text is hidden.
  static std::string Shown(Ref<Component> widget, std::string_view path);

 private:
  static Ref<SceneObject> MakeObject(std::string_view address);
};

using StackListBase = UIElement_List<UIList_SlotGroup_Item, UIList_Slot_Item, ServerData_Item>;

/// The item list of "Lists/Items" showing exactly the stacks a test gives it, in that order.
class StackList : public StackListBase {
  COMPONENT(StackList, StackListBase)
  void OnRefresh() override { _sortedList = stacks; }
  /// Takes over the scroll view and row template of the list component it replaces.
  void Adopt();
  RecordList stacks;
};
