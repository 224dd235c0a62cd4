/*
 * Plays one state at a time by moving a clock through it, firing the events passed and writing the
 * sampled tracks to their nodes. play() finds the state, makes sure its targets are resolved and
 * calls enter(), which sets the clock and shows the pose; update() then advances it and calls
 * enter() again when a finished state names a next one. targets_ runs parallel to states and their
 * tracks, so both must have the same shape when a pose is applied. Event handlers may call back
 * into play(), and playCount_ is how the running update notices.
 */
#include "engine/effects/animator.h"

#include <cmath>

#include "engine/effects/animation_targets.h"
#include "engine/effects/effects_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// A frame passes at most this many state ends (loops and next states), so that a state of no length
// that leads back to itself cannot hang the frame.
constexpr int kMaxEndsPerUpdate = 16;
// currentState() returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
}  // namespace

void Animator::OnCreate() {
  // Also loads the sprites of tracks that drive a sprite renderer, ahead of the first pose.
  resolveTargets();
  for (auto& s : states)
    if (!s.next.empty() && findState(s.next) < 0)
      fault("state '{}' goes on to unknown state '{}'", s.name, s.next);
  if (!defaultState.empty() && findState(defaultState) < 0) fault("unknown default state '{}'", defaultState);
}

void Animator::OnEnable() {
  // Joining on every enable is harmless: the system's list skips a component it already holds.
  if (auto* fx = scene().service<EffectsSystem>()) fx->add(*this);
  if (playOnEnable && !states.empty())
    play(defaultState.empty() ? std::string_view(states.front().name) : defaultState);
}

int Animator::findState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Animator::currentState() const { return hasCurrent() ? states[current_].name : kNoState; }

float Animator::normalizedTime() const {
  if (!hasCurrent()) return 0;
  const float len = states[current_].duration();
  // With a length of 2, a clock at 0.5 gives 0.25. A state of no length counts as finished and
  // gives 1, which also avoids a division by zero.
  return len > 0 ? std::clamp(time_ / len, 0.0f, 1.0f) : 1.0f;
}

void Animator::resolveTargets() {
  resolved_ = true;
  targets_.assign(states.size(), {});
  const AnimationTrack* missing = nullptr;
  const AnimatorState* missingIn = nullptr;
  for (size_t s = 0; s < states.size(); ++s) {
    for (auto& track : states[s].tracks) {
      Node* n = track.target.empty() ? &node() : node().find(track.target);
      // Remembers the first missing target and goes on, so that every track gets its entry in
      // targets_ before the fault below is raised.
      if (!n && !missing) missing = &track, missingIn = &states[s];
      targets_[s].push_back(Ref<Node>(n));  // a missing one stays empty, and its track does nothing
      // Only sprite renderers need the loaded handle; applySprite passes a UI image the name
      // instead.
      if (n && track.property == AnimatedProperty::Sprite && n->get<SpriteRenderer>()) loadSprites(track);
    }
  }
  if (missing)
    fault("state '{}' animates '{}', which is not below this node", missingIn->name, missing->target);
  if (!missingSprite_.empty()) fault("no sprite '{}'", missingSprite_);
}

void Animator::loadSprites(AnimationTrack& track) {
  for (AnimationKey& k : track.keys) {
    if (k.sprite.empty()) continue;  // shows nothing
    k.loadedSprite = Sprites::load(k.sprite);
    if (!k.loadedSprite && missingSprite_.empty()) missingSprite_ = k.sprite;
  }
}

void Animator::play(std::string_view state, float normalizedTime) {
  int i = findState(state);
  if (i < 0) fault("no animation state '{}'", state);
  // States or tracks added since the targets were found are found now.
  if (!resolved_ || targets_.size() != states.size() || targets_[i].size() != states[i].tracks.size())
    resolveTargets();
  const AnimatorState& s = states[i];
  const float len = s.duration();
  float t = std::clamp(normalizedTime, 0.0f, 1.0f) * len;
  // The end of a loop is its start, so playing a looping state from 1 begins at 0.
  if (s.loop && len > 0 && t >= len) t = 0;
  enter(i, t);
}

void Animator::enter(int state, float time) {
  ++playCount_;
  current_ = state;
  time_ = time;
  const AnimatorState& s = states[state];
  // A state of no length is not marked as ended here, so that update() still fires its events at 0
  // before it goes on.
  atEnd_ = !s.loop && time_ >= s.duration() && s.duration() > 0;
  applyPose();
}

void Animator::update(float dt) {
  // Written as !(dt >= 0) so that NaN is turned away as well as negative steps.
  if (!hasCurrent() || !(dt >= 0)) return;
  // Any play() inside an event handler raises playCount_. The clock and state then belong to the
  // new play, so this update returns without writing over them.
  uint32_t play = playCount_;
  float remaining = dt * std::max(speed, 0.0f) * std::max(states[current_].speed, 0.0f);
  for (int ends = 0; ends < kMaxEndsPerUpdate; ++ends) {
    const AnimatorState& s = states[current_];
    if (atEnd_) {
      if (s.next.empty()) return;  // holds its last pose
      enter(findState(s.next), 0);
      play = playCount_;
      // s is still the state just left, while current_ is already the next. If 0.05 s of clock
      // remains at speed 2 and the next state has speed 1, the ratio 0.5 leaves 0.025 s.
      const float ratio = std::max(states[current_].speed, 0.0f) / std::max(s.speed, 1e-6f);
      remaining *= ratio;  // the rest of the frame runs at the next state's speed
      if (remaining <= 0) return;
      continue;
    }
    if (remaining <= 0) return;
    const float len = s.duration();
    const float to = time_ + remaining;
    // With length 1, clock 0.9 and 0.25 remaining, to is 1.15: events in [0.9, 1] fire, 0.15 is
    // carried over, and a loop then covers [0, 0.15) in the next pass.
    if (to < len) {
      if (!fireEvents(time_, to, false) || playCount_ != play) return;
      time_ = to;
      applyPose();
      return;
    }
    if (!fireEvents(time_, len, true) || playCount_ != play) return;
    remaining = to - len;
    if (s.loop && len > 0) {
      time_ = 0;
      // When time is left over, the next pass applies the pose instead.
      if (remaining <= 0) applyPose();
      continue;
    }
    time_ = len;
    atEnd_ = true;
    applyPose();
    if (s.loop) return;  // a loop of no length: nothing moves
  }
}

bool Animator::fireEvents(float from, float to, bool inclusiveEnd) {
  const uint32_t play = playCount_;
  for (const AnimationEventKey& e : states[current_].events) {
    // The open end keeps an event from firing twice: one at 0.5 is skipped by a step ending at 0.5
    // and fires in the step that starts there.
    if (e.time < from || e.time > to || (e.time == to && !inclusiveEnd)) continue;
    deliver(e.name);
    if (playCount_ != play || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::deliver(const std::string& name) {
  // Receivers are gathered as handles before any is called, because a handler may change the
  // node's component list, which must not happen during the walk over it.
  receivers_.clear();
  for (auto& c : node().components())
    if (dynamic_cast<IAnimationEvents*>(c.get())) receivers_.emplace_back(c.get());
  for (size_t i = 0; i < receivers_.size(); ++i) {
    // A receiver may disable or destroy another before its turn.
    Component* c = receivers_[i].get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Scene::call(*c, "OnAnimationEvent", [&] { dynamic_cast<IAnimationEvents*>(c)->OnAnimationEvent(name); });
  }
  onEvent.raise(name);
}

void Animator::applyPose() {
  const AnimatorState& s = states[current_];
  const auto& targets = targets_[current_];
  if (targets.size() != s.tracks.size()) return;  // tracks changed since play(); the next play() finds them
  for (size_t i = 0; i < s.tracks.size(); ++i) {
    Node* target = targets[i].get();
    if (!target) continue;
    const AnimationTrack& track = s.tracks[i];
    if (track.keys.empty()) continue;
    applyAnimatedValue(*target, track.property, sampleTrack(track, time_));
  }
}

}  // namespace engine
