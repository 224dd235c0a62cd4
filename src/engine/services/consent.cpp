/*
 * Answers each consent request without an error before the call returns; an update first settles
 * the status as not required, so the callback already sees it.
 */
#include "engine/services/consent.h"

#include "engine/core/fault.h"

namespace engine {
namespace {
void answer(const Consent::Done& done, const char* where) {
  if (done) guarded(where, "", [&] { done(std::nullopt); });
}
}  // namespace

void LocalConsent::requestUpdate(const ConsentRequest&, Done done) {
  status_ = ConsentStatus::NotRequired;
  answer(done, "consent update");
}

void LocalConsent::loadForm(Done done) { answer(done, "consent form loaded"); }

void LocalConsent::showForm(Done dismissed) { answer(dismissed, "consent form dismissed"); }

}  // namespace engine
