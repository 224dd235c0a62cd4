/*
 * Runs the consent steps as a chain of callbacks: update the information, load the form, then show
 * it if consent is required. An error in either of the first two steps is logged and ends the
 * chain.
 */
#include "framework/services/gdpr_mgr.h"

#include "engine/core/log.h"

namespace PyxenFramework {

GDPRMgr::GDPRMgr(engine::Consent& consent, std::function<void()> onFormDismissed)
    : consent_(consent), onFormDismissed_(std::move(onFormDismissed)) {}

void GDPRMgr::RequestConsendForm() {
  engine::ConsentRequest request;
  request.underAgeOfConsent = false;
  // The callbacks capture this, so the manager must outlive the request.
  consent_.requestUpdate(request, [this](const std::optional<std::string>& error) {
    if (error) {
      engine::logError("consent information not updated: {}", *error);
      return;
    }
    consent_.loadForm([this](const std::optional<std::string>& loadError) {
      if (loadError) {
        engine::logError("consent form not loaded: {}", *loadError);
        return;
      }
      formLoaded_ = true;
      ShowConsendForm();
    });
  });
}

void GDPRMgr::ShowConsendForm() {
  if (!formLoaded_ || consent_.status() != engine::ConsentStatus::Required) return;
  consent_.showForm([this](const std::optional<std::string>&) {
    if (onFormDismissed_) onFormDismissed_();
  });
}

}  // namespace PyxenFramework
