/*
 * Fills a demonstration popup and lets its controls act on each other. Opening it gives the list
 * its row count and shows the first page; the list then asks for rows by index, and each is
 * dressed from that index alone. What the slider and the question box return ends up in one report
 * text. A second component opens the popup at the start of the scene and registers the same call
 * with the popup manager, so reloading the scene leads back to the gallery.
 */
#include "engine/ui/UI.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace {

/// Shows every control and piece of the theme, and writes down what the controls report.
class UIPopup_Gallery : public Qv::UIPopup {
  COMPONENT(UIPopup_Gallery, Qv::UIPopup)

  void Describe(Fields& f) override {
    Base::Describe(f);
    FIELDS(f, _pages, _report, _list, _gauge, _spotlight);
    METHODS(f, ShowPage, Report, OnSlide, Ask, OpenDialog, Wait, ShowSpotlight, HideSpotlight);
    METHODS(f, SwitchLanguage, Reload);
  }

 private:
  // Far more rows than fit on a screen, which puts the recycling of row objects to use.
  static constexpr int kRowCount = 10000;

  // Attached before OnOpen sets the row count, so that the list has a handler by the time it needs
  // rows.
  void OnAwake() override { _list->onBindRow.Add(this, &UIPopup_Gallery::BindRow); }

  void OnOpen() override {
    _list->SetTotalCount(kRowCount);
    ShowPage(0);
  }

  // BindRow looks up the row text in the current language, so rows already bound have to be bound
  // again.
  void OnTextSetting() override { _list->Refresh(); }

  // A row object is reused for other indices, so every part that varies is set on each call,
  // including the mark that is switched off. Anything skipped would keep the look of the row shown
  // before.
  void BindRow(Ref<SceneObject> row, int index) {
    static constexpr std::string_view kFaces[] = {"PC_001_Ivan", "PC_002_Seora", "PC_004_Mirae", "PC_005_Corvin",
                                                  "PC_006_Tilda"};
    static constexpr std::string_view kRarities[] = {"R", "SSR", "SR", "SSR", "SR"};
    // Faces and rarities are read with the same position, so both arrays must stay equally long.
    // Index 7 gives 7 % 5 = 2: the third face in an "SR" frame.
    const size_t look = index % std::size(kFaces);
    row->FindDescendant("Frame")->GetComponent<Image>()->SetSprite(Sprite::Load(Format("ui/Slot{0}", kRarities[look])));
    row->FindDescendant("Icon")->GetComponent<Image>()->SetSprite(
        Sprite::Load(Format("Portraits/Face/{0}", kFaces[look])));
    row->FindDescendant("Name")->GetComponent<Text>()->SetText(
        Qv::UIUtils::Format(Qv::QvLocaleTable::GetLocalstring("Gallery_Row"), index + 1));
    row->FindDescendant("Selected")->SetActive(index == 1);
  }

  void ShowPage(int page) {
    // A number outside the range hides all pages.
    for (int index = 0; index < std::ssize(_pages); ++index) _pages[index]->SetActive(index == page);
  }

  void Report(const std::string& what) { _report->SetText(what); }

  void OnSlide(float value) {
    // The gauge gets a tenth of the slider's value, while the report shows it undivided: 7 sets
    // the gauge to 0.7.
    _gauge->SetValue(value / 10);
    Report(ToText(value));
  }

  void Ask() {
    Qv::UIPopup_MessageBoxParam question;
    // Returns without waiting for an answer; whichever callback runs later writes it into the
    // report.
    question.Init(Qv::eMessageBoxType::Question, "Gallery_Ask_Title", "Gallery_Ask", "Gallery_Accept", "Gallery_Later",
                  {this, [this] { Report("Yes"); }}, {this, [this] { Report("No"); }});
    Qv::QvUIManager::OpenMessageBox(question);
  }

  void OpenDialog() { Qv::QvUIManager::OpenPopup("Gallery/Reward"); }

  void Wait() { StartRoutine(ShowIndicatorBriefly()); }

  Routine ShowIndicatorBriefly() {
    Qv::QvGlobalUI::Instance()->ShowIndicator(true);
    // Suspends only this routine, so frames go on and the indicator can be seen moving.
    co_await RealSeconds(1.5f);
    Qv::QvGlobalUI::Instance()->HideIndicator(false);
  }

  void SwitchLanguage() {
    const bool isKorean = Qv::QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean;
    // Any language other than Korean switches to Korean, so two calls need not lead back to the
    // first one.
    Qv::QvLocaleTable::ChangeLanguage(isKorean ? SystemLanguage::English : SystemLanguage::Korean, true);
  }

  void Reload() {
    // Popups are closed before the scene changes; GalleryOpener brings the gallery back once the
    // scene has started.
    Qv::QvUIManager::CloseAllPopup();
    Qv::QvFramework::Instance()->SceneChange("Gallery", Qv::GEnv::GLOBALUI_DEFAULT_FADEOUTTIME,
                                             Qv::GEnv::GLOBALUI_DEFAULT_FADEINTIME);
  }

  void ShowSpotlight() { _spotlight->SetActive(true); }
  void HideSpotlight() { _spotlight->SetActive(false); }

  std::vector<Ref<SceneObject>> _pages;
  Ref<Text> _report;
  Ref<RecyclingScrollView> _list;
  Ref<Slider> _gauge;
  Ref<SceneObject> _spotlight;
};

/// Opens the gallery when its scene starts, and again whenever the back key finds nothing to close.
class GalleryOpener : public Component {
  COMPONENT(GalleryOpener, Component)

  void OnStart() override {
    Qv::QvUIManager::RegistOnCloseBtnClicked({this, &GalleryOpener::Open});
    Open();
  }

 private:
  void Open() { Qv::QvUIManager::OpenPopup<UIPopup_Gallery>("Gallery/Gallery"); }
};

DEFINE_COMPONENT(UIPopup_Gallery)
DEFINE_COMPONENT(GalleryOpener)

}  // namespace
