#pragma once
// The player's consent to personalised ads, and whether the network can be reached.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace engine {

TB_ENUM(ConsentStatus, uint8_t, Unknown, Required, NotRequired, Obtained)

struct ConsentRequest {
  bool underAgeOfConsent = false;
};

class Consent {
 public:
  /// Nothing on success, else what went wrong.
  using Done = std::function<void(const std::optional<std::string>& error)>;
  virtual ~Consent() = default;
  virtual void requestUpdate(const ConsentRequest& request, Done done) = 0;
  virtual ConsentStatus status() const = 0;
  virtual bool formAvailable() const = 0;
  virtual void loadForm(Done done) = 0;
  /// Shows the form; `dismissed` is called when the player has closed it.
  virtual void showForm(Done dismissed) = 0;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() const = 0;
};

/// No region asks this game for consent: the status is "not required" and the form closes at once.
class LocalConsent : public Consent {
 public:
  void requestUpdate(const ConsentRequest& request, Done done) override;
  ConsentStatus status() const override { return status_; }
  bool formAvailable() const override { return true; }
  void loadForm(Done done) override;
  void showForm(Done dismissed) override;

 private:
  ConsentStatus status_ = ConsentStatus::Unknown;
};

/// Nothing here uses the network, so it never stands in the way.
class LocalNetwork : public Network {
 public:
  bool reachable() const override { return true; }
};

}  // namespace engine
