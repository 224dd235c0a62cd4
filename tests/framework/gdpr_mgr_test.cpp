/*
 * Drives the consent flow against a scripted service: update the consent information, load the
 * form, show it if consent is required. An error at either of the first two steps ends the flow
 * with a log line and no form shown.
 */
#include "framework/services/gdpr_mgr.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using namespace PyxenFramework;

namespace {
/// Consent whose answers the test sets.
struct ScriptedConsent : engine::Consent {
  // Answers before returning, as the other calls do, so the whole flow has run by the time
  // RequestConsendForm returns.
  void requestUpdate(const engine::ConsentRequest& r, Done done) override {
    request = r;
    done(updateError);
  }
  engine::ConsentStatus status() const override { return current; }
  // Fixed at true, so a form that is not shown is due to the status or an error.
  bool formAvailable() const override { return true; }
  void loadForm(Done done) override {
    ++loads;
    done(loadError);
  }
  void showForm(Done dismissed) override {
    ++shows;
    dismissed(std::nullopt);
  }
  engine::ConsentRequest request;
  std::optional<std::string> updateError, loadError;
  engine::ConsentStatus current = engine::ConsentStatus::Required;
  int loads = 0, shows = 0;
};
}  // namespace

TEST(GDPRMgr, TheFormShowsOnceLoadedWhenConsentIsRequired) {
  struct Case {
    engine::ConsentStatus status;
    std::optional<std::string> updateError, loadError;
    int loads, shows;
  };
  // Without required consent the form is still loaded, just not shown; a failed update stops
  // before the load.
  const std::vector<Case> cases = {
      {engine::ConsentStatus::Required, {}, {}, 1, 1},
      {engine::ConsentStatus::NotRequired, {}, {}, 1, 0},
      {engine::ConsentStatus::Required, "offline", {}, 0, 0},
      {engine::ConsentStatus::Required, {}, "no form", 1, 0},
  };
  for (const Case& c : cases) {
    testing_support::LogRecorder log;
    ScriptedConsent consent;
    consent.current = c.status;
    consent.updateError = c.updateError;
    consent.loadError = c.loadError;
    int dismissed = 0;
    GDPRMgr gdpr(consent, [&] { ++dismissed; });
    gdpr.RequestConsendForm();
    EXPECT_FALSE(consent.request.underAgeOfConsent);
    EXPECT_EQ(consent.loads, c.loads);
    EXPECT_EQ(consent.shows, c.shows);
    EXPECT_EQ(dismissed, c.shows);  // closing the form counts as leaving the app
    EXPECT_EQ(log.contains("consent"), c.updateError || c.loadError);
  }
}
