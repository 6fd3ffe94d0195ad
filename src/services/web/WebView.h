#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// A web page over a part of the screen, above the game's own picture. The stand-in goes to no network: it shows the
/// address, and the text that the service settings give for it.
class WebView : public Component {
  COMPONENT(WebView, Component)

  /// In whole screen pixels.
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Margins Around(Ref<RectTransform> area);
  };

  /// A new object that shows the page where `area` is now, until it is destroyed.
  static Ref<WebView> Open(const std::string& url, Ref<RectTransform> area, Callback<std::string> onLoaded);

  void Describe(Fields& f) override;

 private:
  void SetMargins(Margins margins);
  Routine Load(std::string url, Callback<std::string> onLoaded);

  Ref<RectTransform> _frame;
  Ref<Text> _address, _page;
};
