/*
 * Opens the lobby's notice, banner, choice and message boxes with fixed arguments, and pairs each
 * opener with a name in kSamples. An opener takes no arguments: it opens its popup and at once
 * hands it the text, price or list to show. The callbacks passed are empty or null, so the openers
 * attach no action of their own to the buttons. OpenItems alone draws on the player's account, so
 * user data must be loaded before it runs.
 */
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/dialogs/UIPopup_SelectBox.h"

namespace {

using Qv::QvLocaleTable;
using Qv::QvUIManager;

constexpr const char* kQuestion = "GameContents_Text_Food_Recharge";

void OpenCost() {
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(kQuestion, "Cmn_Yes_Btn", "Cmn_No_Btn", eCostType::CASH, 1200, {}, {});
}

// Uses the longer form of Set. The question and button captions go in as keys, while the extra
// label is looked up in the locale table first.
void OpenContinue() {
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(kQuestion, "Cmn_Yes_Btn", "Cmn_No_Btn", eCostType::SPECIAL, 50,
                                                QvLocaleTable::GetLocalstring("Gallery_Later"), "2 / 3", 10, {}, {});
}

// Needs an account that owns at least one character, material, character piece, piece of equipment
// and rune, since the entries are taken by position.
void OpenItems() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto things = New<ServerData_CoreData>();
  things->charData = {me->CharacterList().at(0)};
  things->itemData = {me->ItemListMaterial().at(0), me->ItemListCharacterPiece().at(0)};
  things->itemDataEquip = {me->ItemListEquips().back()};
  things->itemDataRune = {me->ItemListRune().back()};
  // The money is written through a pointer that this function never sets, so a new
  // ServerData_CoreData must already come with its moneyData.
  things->moneyData->SetState(eMoneyType::DEFAULT, 15'000);
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  notice->Set("Gallery_Ask");
  notice->SetItems(things);
}

void OpenToast() {
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(
      QvLocaleTable::GetLocalstring("Character_Text_Level_Capped"));
}

void OpenCountdown() {
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->LoadingSet(3, {}, QvLocaleTable::GetLocalstring("UI_Raid"), true, false);
}

void OpenQualities() {
  const std::vector qualities{eQualityType::Low, eQualityType::Middle, eQualityType::High};
  QvUIManager::OpenPopup<UIPopup_SelectBox>()->OnOpen("Cmn_Notice_Title", qualities, {});
}

/// What linking a sign-in service says when that service's account belongs to another player: go back or give in.
void OpenMessageBox() {
  Qv::UIPopup_MessageBoxParam box;
  box.Init(Qv::eMessageBoxType::Exclamation, "", "Cmn_Pop_Login_Another_Account", "Cmn_No_Btn", "Cmn_Ok_Btn", nullptr,
           nullptr);
  QvUIManager::OpenMessageBox(box);
}

// The one-button form of Init, with a single caption and a single callback where OpenMessageBox
// passes two of each.
void OpenMessageBoxOk() {
  Qv::UIPopup_MessageBoxParam box;
  box.Init(Qv::eMessageBoxType::Question, "", "Cmn_Pop_Login_Already_Account", "Cmn_Ok_Btn", nullptr);
  QvUIManager::OpenMessageBox(box);
}

const ScreenSampleTable kSamples{
    {"NoticeCost", OpenCost},       {"NoticeContinue", OpenContinue},   {"NoticeItems", OpenItems},
    {"Toast", OpenToast},           {"Countdown", OpenCountdown},       {"SelectQuality", OpenQualities},
    {"MessageBox", OpenMessageBox}, {"MessageBoxOk", OpenMessageBoxOk},
};

}  // namespace
