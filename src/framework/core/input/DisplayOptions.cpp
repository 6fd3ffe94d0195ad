/*
 * Ties two option drop-downs to the stored display preferences. On waking, each component finds
 * the drop-down on its own object, subscribes to its value change, fills it and selects the entry
 * that matches the present state. A choice then runs from the control through SetOption into
 * QvAfxPref. Option positions double as indices into the quality names or the resolution list, so
 * the options must keep the order of those lists.
 */
#include "framework/core/input/DisplayOptions.h"

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/ui/controls/Dropdown.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/locale/QvLocaleTable.h"

namespace Qv {

DEFINE_COMPONENT(QualityDropdown)
DEFINE_COMPONENT(ResolutionDropdown)

void QualityDropdown::OnWake() {
  _dropDown = GetComponent<Dropdown>();
  _dropDown->onValueChanged.Add(this, &QualityDropdown::SetOption);
  UpdateDropDownMenu();
  QvLocaleTable::onLanguageChanged.Add(this, &QualityDropdown::UpdateDropDownMenu);
}

void QualityDropdown::UpdateDropDownMenu() {
  std::vector<std::string> options;
  for (const std::string_view name : Quality::kNames) options.push_back(QvLocaleTable::GetLocalstring(name));
  _dropDown->SetOptions(std::move(options));

  // A negative stored quality counts as not yet chosen, and the last level is stored instead: with
  // six names, index 5.
  if (QvAfxPref::Quality() < 0) QvAfxPref::SetQuality(std::ssize(Quality::kNames) - 1);
  _dropDown->SetValue(QvAfxPref::Quality());
}

void QualityDropdown::SetOption(int nIndex) { QvAfxPref::SetQuality(nIndex); }

std::string QvResolution::ToString() const { return Format("{0} x {1}{2}", width, height, wide ? " (Wide)" : ""); }

void ResolutionDropdown::Describe(Fields& f) { FIELDS(f, _resolutions); }

void ResolutionDropdown::OnWake() {
  _dropDown = GetComponent<Dropdown>();
  _dropDown->onValueChanged.Add(this, &ResolutionDropdown::SetOption);
  for (const QvResolution& resolution : _resolutions) _dropDown->AddOption(resolution.ToString());

  const auto current = std::ranges::find_if(_resolutions, [](const QvResolution& resolution) {
    return resolution.width == Screen::Width() && resolution.height == Screen::Height();
  });
  // Without an exact match on width and height, no entry is selected here.
  if (current != _resolutions.end()) _dropDown->SetValue(int(current - _resolutions.begin()));
}

void ResolutionDropdown::SetOption(int nIndex) {
  const QvResolution& chosen = _resolutions.at(nIndex);
  QvAfxPref::SetResolution(chosen.width, chosen.height);
}

}  // namespace Qv
