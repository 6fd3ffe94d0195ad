/*
 * Lays a panel over a part of the screen and fills it with a text chosen by the address. Open
 * turns the area into pixel margins, SetMargins turns those into anchors, and Load looks the
 * address up one frame later.
 */
#include "services/web/WebView.h"

#include "engine/platform/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"
#include "services/standin/StandIn.h"

DEFINE_COMPONENT(WebView)

void WebView::Describe(Fields& f) { FIELDS(f, _frame, _address, _page); }

WebView::Margins WebView::Margins::Around(Ref<RectTransform> area) {
  // The corners are read right after this, so the layout has to be current first.
  area->UpdateLayout();
  const auto [bottomLeft, topLeft, topRight, bottomRight] = area->WorldCorners();
  const Vector2 screen = Screen::Size();
  // Corners are measured from the lower left, margins from each edge. On a 1920 by 1080 screen, an
  // area from (100, 50) to (1800, 1000) gives left 100, top 80, right 120 and bottom 50.
  return {Math::ToInt(bottomLeft.x), Math::ToInt(screen.y - topRight.y), Math::ToInt(screen.x - topRight.x),
          Math::ToInt(bottomLeft.y)};
}

Ref<WebView> WebView::Open(const std::string& url, Ref<RectTransform> area, Callback<std::string> onLoaded) {
  const Ref<WebView> view = Templates::Instantiate("Services/WebView")->GetComponent<WebView>();
  view->Object()->SetName("WebViewObject");
  view->SetMargins(Margins::Around(area));
  view->StartRoutine(view->Load(url, std::move(onLoaded)));
  return view;
}

void WebView::SetMargins(Margins margins) {
  const Vector2 screen = Screen::Size();
  _frame->SetAnchors({margins.left / screen.x, margins.bottom / screen.y},
                     {1 - margins.right / screen.x, 1 - margins.top / screen.y});
}

Routine WebView::Load(std::string url, Callback<std::string> onLoaded) {
  _address->SetText(url);
  _page->SetKey("StandIn_Web_Loading");
  co_await NextFrame();

  const auto& pages = StandIn::Settings().webPages;
  // The query is cut off for the lookup; without a "?" the whole address is used.
  const auto page = pages.find(url.substr(0, url.find('?')));
  const bool found = page != pages.end() && StandIn::Works(StandIn::Service::WebView);
  _page->SetKey(found ? page->second : "StandIn_Web_Failed");
  // The callback gets the full address, query included. A failure shows only as text on the page.
  if (found) onLoaded(url);
}
