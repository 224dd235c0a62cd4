#pragma once
// The player's consent: asked for once per run when the network is up; the form is loaded, and shown when
// the player's region requires consent.
#include <functional>

#include "engine/services/consent.h"

namespace PyxenFramework {

class GDPRMgr {
 public:
  /// `onFormDismissed` runs when the player closes the form (the hub marks that the app sent them away).
  GDPRMgr(engine::Consent& consent, std::function<void()> onFormDismissed);

  void RequestConsendForm();
  /// Shows the loaded form when consent is required; otherwise does nothing.
  void ShowConsendForm();
  bool consentFormCache() const { return formLoaded_; }

 private:
  engine::Consent& consent_;
  std::function<void()> onFormDismissed_;
  bool formLoaded_ = false;
};

}  // namespace PyxenFramework
