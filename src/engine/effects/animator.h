#pragma once
// Plays the states of animation_clip.h on a node: one state at a time, from play() or, when enabled, its
// default state. A state that ends goes on to its next state, loops, or holds its last pose. Animators of
// screens set `realTime`, so that they also run while the game is paused.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/effects/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Components on an animator's node that hear its events by name (an event "Explode" at 0.4 s).
class IAnimationEvents {
 public:
  virtual ~IAnimationEvents() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
  TB_COMPONENT(Animator, Component)
 public:
  std::vector<AnimatorState> states;
  std::string defaultState;  // played on enable; empty plays the first state
  bool playOnEnable = true;
  bool realTime = false;  // runs on real time rather than game time
  float speed = 1;        // times each state's own speed; 0 holds the pose

  TB_FIELDS(states, defaultState, playOnEnable, realTime, speed)

  /// Plays a state from `normalizedTime` (0 its start, 1 its end) and shows its pose at once. Events
  /// from that time on fire as time passes. An unknown state is a fault.
  void play(std::string_view state, float normalizedTime = 0);
  bool hasState(std::string_view state) const { return findState(state) >= 0; }
  /// The state playing or holding its last pose; empty before the first play.
  const std::string& currentState() const;
  /// A state plays and has not come to rest on its last pose.
  bool isPlaying() const { return hasCurrent() && !atEnd_; }
  /// Seconds into the current state.
  float stateTime() const { return time_; }
  /// Time into the current state over its length: 0 to 1, and back to 0 on each loop.
  float normalizedTime() const;

  /// Every event of the states, after the node's IAnimationEvents heard it.
  Event<std::string_view> onEvent{"Animator.onEvent"};

  /// Moves the current state on by `dt` seconds of its clock (the effects system passes game or real
  /// time): events, the next state, the pose.
  void update(float dt);

  void OnCreate() override;
  void OnEnable() override;

 private:
  int findState(std::string_view name) const;
  /// A state was played and the list still holds it.
  bool hasCurrent() const { return current_ >= 0 && static_cast<size_t>(current_) < states.size(); }
  void resolveTargets();
  void loadSprites(AnimationTrack& track);
  void enter(int state, float time);
  void applyPose();
  /// Fires the events in [from, to), or [from, to] at the end of a state. False when an event stopped
  /// this animator or played another state.
  bool fireEvents(float from, float to, bool inclusiveEnd);
  void deliver(const std::string& name);

  int current_ = -1;
  float time_ = 0;
  bool atEnd_ = false;
  bool resolved_ = false;
  uint32_t playCount_ = 0;  // changes on every play, so that events can tell they were overtaken
  std::vector<std::vector<Ref<Node>>> targets_;  // per state, per track
  std::vector<Ref<Component>> receivers_;        // reused for each event
  std::string missingSprite_;
};

}  // namespace engine
