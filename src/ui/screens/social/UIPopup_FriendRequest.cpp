#include "ui/screens/social/UIPopup_FriendRequest.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_FriendRequest)

void UIPopup_FriendRequest::Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, bool bPointByForce,
                                 const std::string& szTitleKey, const std::string& szDesc, const std::string& szButton,
                                 Callback<> pOnMainButton) {
  NOT_YET_BUILT();
}
