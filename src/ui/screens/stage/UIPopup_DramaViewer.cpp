/*
 * Closes the popup instantly, then runs the caller's completion callback within the same call.
 */
#include "ui/screens/stage/UIPopup_DramaViewer.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_DramaViewer)

void UIPopup_DramaViewer::Init(const std::string& szDrama, Callback<> pOnComplete) {
  NOT_YET_BUILT();
  DoCloseInstant();
  pOnComplete();
}
