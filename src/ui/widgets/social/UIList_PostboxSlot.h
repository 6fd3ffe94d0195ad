#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/RecyclingScrollView.h"

class Button;
class RandomBoxTableData;
class Text;
class UIList_EntitySlot;
struct ServerData_MessageFullData;

/// One piece of mail: its box, a title filled in from the mail's arguments, and the time until it expires. Its claim
/// button first checks that the reward fits into the inventories.
class UIList_PostboxSlot : public Component, public RecycledRow {
  COMPONENT(UIList_PostboxSlot, Component)

 public:
  /// A value for a placeholder of the title: plain text, or a key to translate.
  struct DoubleString {
    bool useLocale = false;
    std::string value;
  };

  /// Runs when a claim has found room.
  Callback<Ref<UIList_PostboxSlot>> onClicked;

  void SetData(Ptr<ServerData_MessageFullData> pData);
  /// The values of an argument message from which the marker has been removed, in the order of their markers.
  static std::vector<DoubleString> PostMessageParse(const std::string& szMessage);
  /// The title with the placeholders of an argument message filled in; `freeText` gets a message without arguments.
  static std::string FillTitle(std::string title, const std::string& message, std::string& freeText);

  Ref<UIList_EntitySlot> Item() const { return _item; }
  std::string POSTNAME() const;
  const Ptr<ServerData_MessageFullData>& MessageFullData() const { return _messageFullData; }
  const std::string& MailMessage() const { return _mailMessage; }

  void onUpdateItem(int index) override;
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;

 private:
  void OnClickButton();
  bool HasRoom() const;

  Ref<UIList_EntitySlot> _item;
  Ref<Text> _postName, _postRemainTime;
  Ref<Button> _receiveButton;
  Ptr<ServerData_MessageFullData> _messageFullData;
  bool _setTime = false;
  double _remainTime = 0;
  std::string _mailMessage;
  Ptr<RandomBoxTableData> _pRandomBoxTableData;
};
