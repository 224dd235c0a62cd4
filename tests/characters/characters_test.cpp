// The special characters on the real game: every titan, droid and toilet of the item bar stands (or
// hovers) unhurt, finds and hurts a human of another team on auto attack facing either way with its own
// weapons (not by falling on it or shoving it over), dies by its own rule and stays dead; the toilets' heads
// bleed and die for their bowls; deleting, undoing or clearing any of them mid-attack leaves no timer
// running, and each comes back from a saved map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/droids/droid_parts.h"
#include "characters/droids/ground_droids.h"
#include "characters/flyers/flying_fighters.h"
#include "characters/titans/armed_titans.h"
#include "characters/titans/titan_parts.h"
#include "characters/toilets/armed_toilets.h"
#include "characters/toilets/scientist_toilet.h"
#include "characters/toilets/toilet_body.h"
#include "characters/toilets/toilet_head.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/config/game_config.h"
#include "framework/events/game_events.h"
#include "framework/hub/game_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"
#include "humans/body_part_tomato.h"
#include "humans/human_controller.h"
#include "sandbox/sandbox_fixture.h"
#include "weapons/blades/sword_controller.h"
#include "weapons/bullets/guided_bullets.h"
#include "weapons/explosives/black_hole.h"
#include "weapons/melee/chainsaw_controller.h"
#include "world/breakables/wooden_objects.h"

namespace {

using Bramwick::BaseBodyPartController;
using Bramwick::HumanController;
using Bramwick::IBaseActionObject;
using Bramwick::ILiveObject;
using engine::Node;
using engine::Vec2;
using PyxenFramework::ActionObjectType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ObjectID;
using PyxenFramework::SourceTakeDamage;
using PyxenFramework::TeamLivingType;

/// Tells the contacts on a flesh limb apart: a blow that hurts (the limb's own impact rule: the solver's
/// impulse over the points of the contact as it begins) from the ground, a crate or a fighter's bare body
/// (a fall, a shove or a body blow), and the touch of a fighter's weapon: what carries a bullet, saw,
/// blade, black hole or hammer, or a resize droid's fist while it is swollen, whose touch knocks a body
/// away.
class BlowWatch : public engine::Component {
  TB_COMPONENT(BlowWatch, engine::Component)
 public:
  bool struckBare = false, knocked = false;
  std::vector<std::string> weapons;  // the names of the weapons that touched it, once each

  static bool armed(Node& struck) {
    for (Node* n = &struck; n; n = n->parent()) {
      if (n->get<Bramwick::IBullet>() || n->get<Bramwick::BaseSawSeparate>() ||
          n->get<Bramwick::SwordController>() || n->get<Bramwick::SaberDroidSwordHand>() ||
          n->get<Bramwick::HammerTitanCameraManController>() || n->get<Bramwick::BlackholeController>())
        return true;
      if (auto* fist = n->get<Bramwick::ResizeDroidHand>()) return fist->isResize;
    }
    return false;
  }

 private:
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (!collision.collider) return;
    Node& by = collision.collider->node();
    if (armed(by)) {
      if (std::find(weapons.begin(), weapons.end(), by.name()) == weapons.end()) weapons.push_back(by.name());
      knocked = knocked || collision.node().get<Bramwick::ResizeDroidHand>();
    } else if (PyxenFramework::UltilsFuntion::ComputeTotalImpulse(collision).length() >
               Bramwick::BodyPartTomato::kImpactHurts) {
      struckBare = true;
    }
  }
};

/// The harm a human has taken so far: its health, its limbs' health (a saw cuts the limb, not the
/// body), frost and fire on its limbs, whether it has lost control (the television's light), has lost a
/// limb or has died.
struct Harm {
  float health = 0, limbs = 0;
  int frozen = 0, burning = 0;
  bool lost = false, torn = false, dead = false;

  static Harm of(HumanController& h) {
    Harm out{h.Health(), 0, 0, 0, h.isLostControll, h.isBreakedPart, h.isDied};
    for (auto& limb : h.bodyParts)
      if (limb) {
        out.limbs += limb->currentHealth;
        out.frozen += limb->isFreeze;
        out.burning += limb->isBurning;
      }
    return out;
  }
  /// What `later` adds to this.
  bool worse(const Harm& later) const {
    return later.health < health || later.limbs < limbs || later.frozen > frozen || later.burning > burning ||
           (later.lost && !lost) || (later.torn && !torn) || (later.dead && !dead);
  }
  void add(const Harm& before, const Harm& after) {
    health += before.health - after.health;
    limbs += before.limbs - after.limbs;
    frozen += std::max(0, after.frozen - before.frozen);
    burning += std::max(0, after.burning - before.burning);
    lost = lost || (after.lost && !before.lost);
    torn = torn || (after.torn && !before.torn);
    dead = dead || (after.dead && !before.dead);
  }
  std::string text() const {
    return "health " + std::to_string(static_cast<int>(health)) + ", limbs " +
           std::to_string(static_cast<int>(limbs)) + ", frozen " + std::to_string(frozen) + ", alight " +
           std::to_string(burning) + (lost ? ", lost control" : "") + (torn ? ", a limb torn off" : "") +
           (dead ? ", killed" : "");
  }
};

/// Watches a human through a fight frame by frame and keeps the harm of the frames in which nothing but
/// the fighter's weapons struck it hard, while it lives: a corpse cut up is no enemy hurt. A fall, a shove
/// or a body blow spoils its frame and the next quarter second, whatever else reached the human then,
/// unless a swollen fist knocked it away within the last second: what it is thrown against is the knock's.
class HarmLog {
 public:
  /// Seconds a knock answers for what its human is thrown against; seconds after a hard blow in which
  /// what the human suffers (a limb torn off by the blow a frame later) is still the blow's.
  static constexpr double kThrow = 1, kAfterBlow = 0.25;

  HarmLog(engine::Scene& scene, HumanController& h) : scene_(scene), human_(h), last_(Harm::of(h)) {
    for (auto& limb : h.bodyParts)
      if (limb) watches_.emplace_back(limb->node().add<BlowWatch>());
  }
  /// After each frame.
  void frame() {
    const double now = scene_.time().time;
    bool bare = false;
    for (auto& w : watches_)
      if (w) {
        bare = std::exchange(w->struckBare, false) || bare;
        if (std::exchange(w->knocked, false)) knockedAt_ = now;
      }
    if (bare) bareAt_ = now;
    bare = now - bareAt_ <= kAfterBlow;
    const bool thrown = now - knockedAt_ <= kThrow;
    const Harm now_ = Harm::of(*human_);
    const bool wasAlive = alive_;
    alive_ = !human_->isDied;
    if (wasAlive && last_.worse(now_)) {
      if (!bare) {
        armed_.add(last_, now_);
        ++armedFrames_;
      } else if (thrown) {
        thrown_.add(last_, now_);
        ++thrownFrames_;
      } else {
        bare_.add(last_, now_);
        ++bareFrames_;
      }
    }
    last_ = now_;
  }
  bool byWeapons() const { return armedFrames_ + thrownFrames_ > 0; }
  std::string text() const {
    std::string out;
    auto part = [&](const char* what, int frames, const Harm& h) {
      if (frames > 0)
        out += std::string(out.empty() ? "" : "; ") + what + " in " + std::to_string(frames) +
               " frames: " + h.text();
    };
    part("by its weapons", armedFrames_, armed_);
    part("thrown by a knock", thrownFrames_, thrown_);
    part("by falls and its body", bareFrames_, bare_);
    std::string touched;
    for (auto& w : watches_)
      if (w)
        for (const auto& name : w->weapons)
          if (touched.find(name) == std::string::npos) touched += (touched.empty() ? "" : ",") + name;
    if (!touched.empty()) out += "; touched by " + touched;
    return out.empty() ? "unharmed" : out;
  }

 private:
  engine::Scene& scene_;
  engine::Ref<HumanController> human_;
  std::vector<engine::Ref<BlowWatch>> watches_;
  Harm last_, armed_, thrown_, bare_;
  int armedFrames_ = 0, thrownFrames_ = 0, bareFrames_ = 0;
  double knockedAt_ = -1e30, bareAt_ = -1e30;
  bool alive_ = true;
};

class SpecialCharacters : public sandbox_testing::SandboxTest {
 protected:
  void SetUp() override {
    registry.add<BlowWatch>();
    enter(1);
    hub().gameDataMgr->lockItems.clear();
    frames(2);
  }

  /// The characters of the item bar: the Living rows whose template is a special character's, told by
  /// the classes it carries (every human but the plain ones, every toilet bowl).
  std::vector<ObjectID> characters() {
    std::vector<ObjectID> out;
    for (ObjectID id : hub().gameDataMgr->GetWeaponsGroup(CategoryItemType::Living)) {
      const std::string& path = hub().gameDataMgr->GetDataItem(id).prefabPath;
      if (path.starts_with("Items/Toilets/") || path.starts_with("Items/Droids/") ||
          path.starts_with("Items/Titans/"))
        out.push_back(id);
    }
    EXPECT_FALSE(out.empty());
    return out;
  }

  static ILiveObject& life(Node& n) { return n.require<ILiveObject>(); }
  static IBaseActionObject& actions(Node& n) {
    if (auto* human = n.get<HumanController>()) return *human->rootPart();
    return n.require<IBaseActionObject>();
  }
  /// The heads that decide whether it lives: the human itself, or a toilet's heads.
  static std::vector<HumanController*> heads(Node& n) {
    std::vector<HumanController*> out;
    for (auto* h : n.getAllInChildren<HumanController>(true)) out.push_back(h);
    return out;
  }
  void setTeam(Node& n, TeamLivingType team) {
    if (auto* human = n.get<HumanController>()) {
      human->ChangeTeam(team);
    } else {
      n.require<IBaseActionObject>().SetTeam(team);
    }
  }
  void face(Node& n, bool right) {
    const bool now = n.localScale().x > 0;
    if (now == right) return;
    if (auto* human = n.get<HumanController>()) {
      human->FlipAllPart(right);
    } else {
      n.require<IBaseActionObject>().Flip();
    }
  }
  HumanController& enemyAt(float x) {
    Node* n = tap(ObjectID::TomatoMan2, {x, 1.5f});
    if (!n) throw std::runtime_error("no human was dropped");
    return n->require<HumanController>();
  }
  /// Wounds every head until the character dies, as blows and bullets would.
  void kill(Node& n) {
    for (int i = 0; i < 200 && !life(n).IsDied(); ++i) {
      for (HumanController* h : heads(n))
        for (auto& limb : h->bodyParts)
          if (limb) limb->TakeDamage(40, limb->node().position(), SourceTakeDamage::Bullet);
      frames(1);
    }
  }
  size_t timers() { return scene.tweens().count() + scene.routines().count(); }
};

TEST_F(SpecialCharacters, EachStandsUnhurtForAMinute) {
  for (ObjectID id : characters()) {
    SCOPED_TRACE(engine::enumName(id));
    gameplay().ClearEverything();
    frames(2);
    Node* n = tap(id, {0, 1.2f});
    ASSERT_TRUE(n);
    run(60);
    EXPECT_FALSE(life(*n).IsDied());
    for (HumanController* h : heads(*n)) EXPECT_GE(h->Health(), h->maxHealth * 0.9f);
    EXPECT_GT(n->position().y, -1.5f) << "it fell through the ground";
    EXPECT_LT(n->position().y, 6) << "it flew off";
    EXPECT_LT(std::abs(n->position().x), 6) << "it wandered off by itself";
  }
}

TEST_F(SpecialCharacters, EachHuntsAHumanOfAnotherTeamEitherWayThenDiesAndStaysDead) {
  for (ObjectID id : characters())
    for (bool right : {true, false}) {
      SCOPED_TRACE(std::string(engine::enumName(id)) + (right ? " facing right" : " facing left"));
      gameplay().ClearEverything();
      run(4);  // the last fight's black holes, which belong to no map, shrink away
      Node* n = tap(id, {0, 1.2f});
      ASSERT_TRUE(n);
      const engine::Ref<Node> self(*n);
      HumanController& enemy = enemyAt(right ? 1.6f : -1.6f);
      run(1);
      setTeam(*n, TeamLivingType::Red);
      enemy.ChangeTeam(TeamLivingType::Green);
      face(*n, right);
      actions(*n).AutoAttack(true);
      EXPECT_TRUE(actions(*n).GetStateAction(ActionObjectType::AutoAttack));
      // Hurt by its weapons, or swallowed whole by a black hole.
      const engine::Ref<Node> target(enemy.node());
      HarmLog log(scene, enemy);
      auto swallowed = [&] { return !target || target->destroying(); };
      int f = 0;
      for (; f < static_cast<int>(30 / kFrame) && !swallowed() && !log.byWeapons(); ++f) {
        frames(1);
        if (!swallowed()) log.frame();
      }
      std::printf("%s %s: after %.2f s %s\n", std::string(engine::enumName(id)).c_str(),
                  right ? "right" : "left", static_cast<double>(f) * kFrame,
                  swallowed() ? "swallowed" : log.text().c_str());
      EXPECT_TRUE(swallowed() || log.byWeapons()) << "its weapons never reached the human: " << log.text();
      if (swallowed()) continue;
      ASSERT_TRUE(self && !self->destroying()) << "the character itself was taken";
      // It dies by its own rule, stops and stays down: switching auto attack on again does nothing, and
      // a fresh human beside it is left alone once what it had fired already has landed.
      kill(*n);
      ASSERT_TRUE(life(*n).IsDied());
      actions(*n).AutoAttack(true);
      EXPECT_FALSE(actions(*n).GetStateAction(ActionObjectType::AutoAttack));
      run(3.5f);  // a black-hole droid's last hole lives 3 s
      EXPECT_LT(n->position().y, 1.6f) << "it fell";
      gameplay().multilObjectSelected = {target};
      gameplay().DestroyObjectSelected();
      HumanController& fresh = enemyAt(n->position().x + (right ? 1.2f : -1.2f));
      fresh.ChangeTeam(TeamLivingType::Green);
      const engine::Ref<Node> bystander(fresh.node());
      run(4);
      ASSERT_TRUE(self && !self->destroying());
      EXPECT_TRUE(life(*n).IsDied());
      ASSERT_TRUE(bystander && !bystander->destroying())
          << "it fought on after its death: the human was taken";
      EXPECT_GE(fresh.Health(), fresh.maxHealth * 0.95f) << "it fought on after its death";
    }
}

// What the hunt counts: a human dropped onto the ground from high up, or with a giant's bare body
// dropped onto it, is hurt, and by no weapon.
TEST_F(SpecialCharacters, TheHuntCountsNoFallOrBodyBlowAsAWeaponsHarm) {
  for (bool dropped : {true, false}) {
    SCOPED_TRACE(dropped ? "dropped" : "bowled over");
    gameplay().ClearEverything();
    frames(2);
    HumanController& human = enemyAt(dropped ? 0 : 1.2f);
    run(dropped ? 0.1f : 1);
    HarmLog log(scene, human);
    if (dropped) {
      human.node().setPosition({0, 6});
    } else {
      Node* giant = tap(ObjectID::TitanGunMan, {1.2f, 5});
      ASSERT_TRUE(giant);
      for (auto* limb : giant->getAllInChildren<engine::Rigidbody>(true)) limb->setVelocity({0, -10});
    }
    for (int f = 0; f < static_cast<int>(3 / kFrame); ++f) {
      frames(1);
      log.frame();
    }
    EXPECT_LT(human.Health(), human.maxHealth) << log.text();
    EXPECT_FALSE(log.byWeapons()) << log.text();
  }
}

TEST_F(SpecialCharacters, DeletingUndoingOrClearingMidAttackLeavesNoTimerRunning) {
  for (ObjectID id : characters())
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(std::string(engine::enumName(id)) + (way == 0   ? " deleted"
                                                        : way == 1 ? " undone"
                                                                   : " cleared"));
      gameplay().ClearEverything();
      frames(3);
      const size_t before = timers();
      Node* n = tap(id, {0, 1.2f});
      ASSERT_TRUE(n);
      run(1);
      actions(*n).AutoAttack(true);
      run(2);
      if (way == 0) {
        gameplay().multilObjectSelected = {engine::Ref<Node>(*n)};
        gameplay().DestroyObjectSelected();
      } else if (way == 1) {
        gameplay().Undo();
      } else {
        gameplay().ClearEverything();
      }
      // Long enough for the rounds, effects and black holes already out to end by themselves.
      run(8);
      EXPECT_EQ(gameplay().allObjects.size(), 0u);
      EXPECT_LE(timers(), before) << "a loop outlived its character";
    }
}

TEST_F(SpecialCharacters, EachComesBackFromASavedMap) {
  // The toilets first: they take no layer of their own, and the giants and droids fill every one. The
  // television giant last, at the open end of the row, which its light faces: the light spares no side.
  std::vector<ObjectID> ids = characters();
  std::stable_partition(ids.begin(), ids.end(),
                        [](ObjectID id) { return !PyxenFramework::GameConfig::IsHuman(id); });
  std::stable_partition(ids.begin(), ids.end(), [](ObjectID id) { return id != ObjectID::TitanTiviMan; });
  const float step = std::min(2.1f, 33.0f / static_cast<float>(ids.size() - 1));
  float x = -17;
  for (ObjectID id : ids) {
    ASSERT_TRUE(tap(id, {x, 1.5f})) << engine::enumName(id) << " at " << x;
    x += step;
  }
  run(1);
  // One team, so that they do not fight each other before the save.
  for (const auto& e : gameplay().allObjects.existing()) {
    setTeam(*e.object, TeamLivingType::Red);
    actions(*e.object).AutoAttack(true);
  }
  run(1);
  for (const auto& e : gameplay().allObjects.existing())
    EXPECT_TRUE(actions(*e.object).GetStateAction(ActionObjectType::AutoAttack)) << "before the save";
  const size_t count = gameplay().allObjects.size();
  ASSERT_TRUE(gameplay().SavecurrentMap(5));
  gameplay().ClearEverything();
  frames(2);
  ASSERT_TRUE(gameplay().LoadMap(5));
  frames(2);
  EXPECT_EQ(gameplay().allObjects.size(), count);
  for (const auto& e : gameplay().allObjects.existing()) {
    SCOPED_TRACE(std::string(e.object->get<Bramwick::IGeneralObject>()
                                 ? engine::enumName(e.object->get<Bramwick::IGeneralObject>()->GetObjectId())
                                 : "?") +
                 " " + e.object->name());
    EXPECT_FALSE(life(*e.object).IsDied());
    EXPECT_TRUE(actions(*e.object).GetStateAction(ActionObjectType::AutoAttack));
  }
  run(2);
  gameplay().ClearEverything();
  run(1);
}

// ---- the ground droids' weapons on a human and a crate

TEST_F(SpecialCharacters, TheGroundDroidsWeaponsEachDoTheirJobOnAHumanAndACrate) {
  for (bool human : {true, false}) {
    SCOPED_TRACE(human ? "a human" : "a crate");
    // The resize droid's fist, swung fast, swells and knocks what it strikes away at speed.
    gameplay().ClearEverything();
    frames(2);
    Node* droid = tap(ObjectID::ResizeDroid, {0, 1.2f});
    ASSERT_TRUE(droid);
    run(1);
    Node* target = human ? tap(ObjectID::TomatoMan2, {0.9f, 1.5f}) : tap(ObjectID::Wood, {0.9f, 0.4f});
    ASSERT_TRUE(target);
    run(1);
    auto& hand = droid->require("HandFront").require<Bramwick::ResizeDroidHand>();
    const Vec2 rest = hand.node().localScale();
    hand.mRigidbody2D->setVelocity({8, 0});
    frames(2);
    EXPECT_TRUE(hand.isResize);
    run(0.17f);
    EXPECT_GT(std::abs(hand.node().localScale().x), std::abs(rest.x) * 1.5f) << "the fist swelled";
    Node& struck = human ? target->require("MiddleBody") : *target;
    auto& body = struck.require<engine::Rigidbody>();
    hand.node().setPosition(struck.position() - Vec2{0.12f, 0});
    hand.mRigidbody2D->setVelocity({2, 0});
    frames(3);
    EXPECT_GT(body.velocity().length(), 20) << "the swollen fist knocked it away";
    run(2);
    EXPECT_FALSE(hand.isResize) << "the fist went back to its size";
    EXPECT_NEAR(std::abs(hand.node().localScale().x), std::abs(rest.x), 0.01f);

    // A saber blade burns and cuts what it touches; the void droid's landing blast hurts and throws.
    gameplay().ClearEverything();
    frames(2);
    Node* saber = tap(ObjectID::SaberDroid, {0, 1.2f});
    ASSERT_TRUE(saber);
    run(1);
    target = human ? tap(ObjectID::TomatoMan2, {1.2f, 1.5f}) : tap(ObjectID::Wood, {1.2f, 0.4f});
    ASSERT_TRUE(target);
    run(0.5f);
    auto& droidHuman = saber->require<HumanController>();
    droidHuman.AutoAttack(true);
    run(1);
    auto* blade = saber->require("HandFront").getInChildren<Bramwick::SaberDroidSwordHand>(true);
    ASSERT_TRUE(blade && blade->light_blade);
    EXPECT_NEAR(blade->light_blade->size.x, blade->maxlight_bladeSize, 1e-4f) << "the blade grew out";
    Node& touched = human ? target->require("MiddleBody") : *target;
    blade->node().setPosition(touched.position() - Vec2{0.15f, 0});
    frames(3);
    if (human) {
      HumanController& victim = target->require<HumanController>();
      for (int i = 0; i < 20 && victim.Health() >= victim.maxHealth; ++i) run(0.25f);
      EXPECT_LT(victim.Health(), victim.maxHealth);
    } else {
      // It cuts into the crate and sets it alight.
      auto& crate = target->require<Bramwick::BurningObject>();
      EXPECT_LT(crate.Health(), crate.maxHealth) << "the blade cut the crate";
      EXPECT_TRUE(crate.IsFiring()) << "the blade set the crate alight";
    }
    droidHuman.AutoAttack(false);
    run(0.5f);
    EXPECT_NEAR(blade->light_blade->size.x, 0, 1e-4f) << "the blade drew back";

    gameplay().ClearEverything();
    frames(2);
    Node* voidDroid = tap(ObjectID::VoidDroid, {-1.5f, 1.2f});
    target = human ? tap(ObjectID::TomatoMan2, {1.5f, 1.5f}) : tap(ObjectID::Wood, {1.5f, 0.4f});
    ASSERT_TRUE(voidDroid && target);
    run(1);
    auto& leaper = voidDroid->require<KeltoGandry::VoidDroid>();
    const Vec2 before = target->position();
    leaper.ThunderAttack({target->position().x - 0.4f, target->position().y});
    frames(3);
    EXPECT_LT(std::abs(voidDroid->position().x - (before.x - 0.4f)), 0.3f) << "it leapt next to its target";
    if (human) {
      EXPECT_LT(target->require<HumanController>().Health(), target->require<HumanController>().maxHealth);
    } else {
      EXPECT_GT((target->position() - before).length(), 0.05f) << "the blast threw the crate";
    }
    EXPECT_FALSE(leaper.isDied) << "its own blast spares its head";
  }
}

// The fan giant's sword spins on auto attack with its colliders on the drawing, and its edge cuts what
// it reaches, a human or a crate, facing either way, but never its own giant; switched off, it stays at
// the angle it had. The chest gun is kept quiet, so that what is hurt is the blade's doing.
TEST_F(SpecialCharacters, TheFanGiantsSpinningSwordCutsAHumanAndACrateEitherWayButNotItsGiant) {
  for (bool human : {true, false})
    for (bool right : {true, false}) {
      SCOPED_TRACE(std::string(human ? "a human" : "a crate") + (right ? ", facing right" : ", facing left"));
      gameplay().ClearEverything();
      frames(2);
      Node* n = tap(ObjectID::TitanFanMan, {0, 1.2f});
      ASSERT_TRUE(n);
      run(1);
      auto& giant = n->require<Bramwick::TitanFanManController>();
      setTeam(*n, TeamLivingType::Red);
      face(*n, right);
      auto* blade = n->getInChildren<Bramwick::SwordTitianTvMan>(true);
      ASSERT_TRUE(blade && giant.sword);
      Node* edge = giant.sword->find("edge");
      ASSERT_TRUE(edge);
      auto& edgeShape = edge->require<engine::Collider>();
      const float side = right ? 1 : -1;
      const Vec2 grip = blade->node().position();
      Node* target = human ? tap(ObjectID::TomatoMan2, {grip.x + side * 0.6f, 1.5f})
                           : tap(ObjectID::Wood, {grip.x + side * 0.5f, 0.4f});
      ASSERT_TRUE(target);
      if (human) target->require<HumanController>().ChangeTeam(TeamLivingType::Green);
      run(0.5f);
      const engine::Ref<Node> struck(*target);
      const float giantBefore = giant.Health();
      std::optional<HarmLog> log;
      if (human) log.emplace(scene, target->require<HumanController>());
      auto* crate = human ? nullptr : target->get<Bramwick::BurningObject>();
      ASSERT_TRUE(human || crate);
      giant.AutoAttack(true);
      if (giant.gunFront) giant.gunFront->StopHoldActive();
      float turned = 0, prev = giant.sword->rotation(), worstOff = 0;
      bool cut = false;
      int f = 0;
      for (; f < static_cast<int>(5 / kFrame) && !cut; ++f) {
        frames(1);
        if (log) log->frame();
        const float now = giant.sword->rotation();
        turned += std::abs(std::remainder(now - prev, 360.0f));
        prev = now;
        // The edge's solid lies where its drawing does: its middle on the edge's node.
        worstOff = std::max(worstOff, (edgeShape.bounds().center() - edge->position()).length());
        // Cut by the edge: hurt, and stabbed on the blade.
        bool stabbed = false;
        for (const auto& [held, joint] : blade->dictSliderJoints)
          stabbed = stabbed || (held && (held.get() == target || held->isChildOf(*target)));
        cut = stabbed && (human ? log->byWeapons() : crate->Health() < crate->maxHealth);
      }
      std::printf("fan sword, %s %s: cut after %.2f s, turned %.0f deg, edge off its drawing %.3f\n",
                  human ? "human" : "crate", right ? "right" : "left", static_cast<double>(f) * kFrame,
                  static_cast<double>(turned), static_cast<double>(worstOff));
      EXPECT_GT(turned, 360) << "the sword spun";
      EXPECT_LT(worstOff, 0.05f) << "the edge's solid stayed behind its drawing";
      EXPECT_TRUE(cut) << "the spinning edge never cut " << (log ? log->text() : "the crate");
      for (const auto& [held, joint] : blade->dictSliderJoints)
        EXPECT_FALSE(held && held->isChildOf(*n)) << "it stabbed its own giant: " << held->name();
      EXPECT_GE(giant.Health(), giantBefore) << "the blade cut its own giant";
      giant.AutoAttack(false);
      frames(1);
      const float stopped = giant.sword->localRotation();
      run(0.5f);
      EXPECT_NEAR(giant.sword->localRotation(), stopped, 1e-3f)
          << "switched off, the sword stays where it was";
    }
}

// ---- the toilets' own rules

TEST_F(SpecialCharacters, AToiletHeadBleedsAndDiesAndItsBowlWithItAndTheHydraOnItsLastHead) {
  Node* monster = tap(ObjectID::ToiletMonster, {-1.5f, 1.2f});
  Node* hydra = tap(ObjectID::ToiletHydra, {1.5f, 1.2f});
  Node* another = tap(ObjectID::ToiletHydra, {4.5f, 1.2f});
  ASSERT_TRUE(monster && hydra && another);
  run(1);
  // A status the bowl never recorded reads off, and the bowl records its auto attack and walk.
  auto& bowl = monster->require<Bramwick::ToiletMonsterController>();
  EXPECT_FALSE(bowl.GetStateAction(ActionObjectType::Sit));
  EXPECT_TRUE(bowl.GetStateAllAction().contains(ActionObjectType::AutoAttack));
  EXPECT_TRUE(bowl.GetStateAllAction().contains(ActionObjectType::Walk));
  // A shot head bleeds, and dies once hurt enough; the bowl is dead with it and hops no more.
  HumanController& head = *heads(*monster).front();
  BaseBodyPartController& face = *head.rootPart();
  bowl.AutoAttack(true);
  Node* gun = tap(ObjectID::Ak47, face.node().position() - Vec2{1.2f, 0});
  ASSERT_TRUE(gun);
  gun->require<engine::Rigidbody>().bodyType = engine::RigidbodyType::Kinematic;
  gun->setPosition(face.node().position() - Vec2{1.2f, 0.05f});
  gun->setRotation(0);
  gun->require<IBaseActionObject>().Active();
  run(0.3f);
  EXPECT_GT(face.cntPosBleeding, 0) << "a shot head bleeds";
  EXPECT_LT(head.Health(), head.maxHealth);
  kill(*monster);
  EXPECT_TRUE(bowl.IsDied());
  EXPECT_FALSE(bowl.GetStateAction(ActionObjectType::Walk));
  // The bowl's own death (an acid round) does nothing; losing control kills its heads once, later.
  auto& many = hydra->require<Bramwick::ToiletHydraController>();
  std::vector<HumanController*> three = heads(*hydra);
  ASSERT_EQ(three.size(), 3u);
  many.Dead();
  EXPECT_FALSE(many.IsDied());
  three[0]->Dead();
  three[1]->Dead();
  EXPECT_FALSE(many.IsDied()) << "one head still lives";
  three[1]->StartRevive();
  three[2]->Dead();
  EXPECT_FALSE(many.IsDied()) << "a revived head keeps it alive";
  three[1]->Dead();
  EXPECT_TRUE(many.IsDied()) << "its last head died";
  auto& lost = another->require<Bramwick::ToiletHydraController>();
  lost.LostControll(0.5f);
  lost.LostControll(5);
  run(0.3f);
  EXPECT_FALSE(lost.IsDied());
  run(0.7f);
  EXPECT_TRUE(lost.IsDied());
  // Deleting a head takes its bowl with it.
  const engine::Ref<Node> kept(*monster);
  head.node().destroy();
  frames(2);
  EXPECT_FALSE(kept);
}

TEST_F(SpecialCharacters, AWoolSheepOnAToiletHeadTurnsTheWholeToiletIntoOneSheepBomb) {
  for (ObjectID id : {ObjectID::ToiletMonster, ObjectID::ToiletHydra}) {
    SCOPED_TRACE(engine::enumName(id));
    gameplay().ClearEverything();
    frames(2);
    Node* toilet = tap(id, {0, 1.2f});
    ASSERT_TRUE(toilet);
    const engine::Ref<Node> kept(*toilet);
    run(1.5f);
    HumanController& head = *heads(*toilet).front();
    const Vec2 top = head.node().position() + Vec2{0, 0.5f};
    const engine::Ref<Node> sheep(*tap(ObjectID::WoolSheep, top));
    ASSERT_TRUE(sheep);
    run(2);
    EXPECT_FALSE(kept) << "the toilet left the map";
    int bombs = 0;
    for (const auto& e : gameplay().allObjects.existing())
      bombs += e.object->get<Bramwick::IGeneralObject>()->GetObjectId() == ObjectID::SheepBomb;
    EXPECT_EQ(bombs, 1);
  }
}

// ---- the fliers

TEST_F(SpecialCharacters, TheFliersTakeOffHoverLevelWithinTheMapAndLand) {
  for (ObjectID id : characters()) {
    gameplay().ClearEverything();
    frames(2);
    Node* n = tap(id, {0, 1.2f});
    ASSERT_TRUE(n);
    auto* flier = n->get<Bramwick::FlyingFighterController>();
    if (!flier) {
      n->destroy();
      continue;
    }
    SCOPED_TRACE(engine::enumName(id));
    HumanController& enemy = enemyAt(2);
    const engine::Ref<Node> target(enemy.node());  // a black hole may swallow it while the flier hovers
    run(1);
    setTeam(*n, TeamLivingType::Red);
    enemy.ChangeTeam(TeamLivingType::Green);
    flier->AutoAttack(true);
    flier->FLying();
    EXPECT_TRUE(flier->isUsingJetpack);
    float low = 100, high = -100;
    for (int i = 0; i < 30; ++i) {
      run(0.1f);
      if (!flier->IsFlying()) flier->FLying();  // the 3 s draw may land it; keep it up for the look
      const float y = flier->rigiBodyHeadHuman->position().y;
      if (i >= 10) low = std::min(low, y), high = std::max(high, y);
    }
    EXPECT_GT(low, flier->targetHeightFlying - 2.5f) << "it holds its height";
    EXPECT_LT(high, flier->targetHeightFlying + 2.5f);
    EXPECT_LT(high, 8) << "within the map";
    // Switched off in the air, it lands on its own balance again.
    flier->AutoAttack(false);
    EXPECT_FALSE(flier->IsFlying());
    EXPECT_FALSE(flier->isUsingJetpack);
    run(4);
    EXPECT_LT(flier->rigiBodyHeadHuman->position().y, 1.6f) << "it came down";
    EXPECT_FALSE(flier->isDied) << "landing from its hover height killed it";
    EXPECT_GE(flier->Health(), flier->maxHealth * 0.9f) << "landing from its hover height hurt it";
    // Killed in the air, it stops flying and falls. Alone, it climbs to its hover height.
    if (target && !target->destroying()) target->destroy();
    flier->AutoAttack(true);
    flier->FLying();
    run(2);
    ASSERT_GT(flier->rigiBodyHeadHuman->position().y, 2.5f);
    kill(*n);
    EXPECT_FALSE(flier->IsFlying());
    EXPECT_FALSE(flier->isUsingJetpack);
    run(3);
    EXPECT_LT(flier->rigiBodyHeadHuman->position().y, 1.6f) << "it fell";
  }
}

TEST_F(SpecialCharacters, TheFliersKeepToTheirHoverBandTakingOffAgainAndAgainFacingEitherWay) {
  // Each hunts a human beside it on its own 3 s draws, from several rolls of the dice: it takes off from
  // the ground and again in the air, lands and walks between flights, and never rises far over the hover
  // height above the ground below. The human cannot die, so that there is always something to hunt.
  std::vector<ObjectID> fliers;
  for (ObjectID id : characters()) {
    Node* n = tap(id, {0, 1.2f});
    ASSERT_TRUE(n);
    if (n->get<Bramwick::FlyingFighterController>()) fliers.push_back(id);
    gameplay().ClearEverything();
    frames(2);
  }
  EXPECT_EQ(fliers.size(), 4u);
  constexpr float kOpen = 15;  // the map's walls stand 26 units out
  int againInTheAir = 0;
  for (ObjectID id : fliers)
    for (bool right : {true, false})
      for (uint64_t seed = 1; seed <= 4; ++seed) {
        gameplay().ClearEverything();
        run(4);  // the last flight's black holes shrink away
        scene.random().seed(seed);
        Node* n = tap(id, {0, 1.2f});
        ASSERT_TRUE(n);
        auto* flier = &n->require<Bramwick::FlyingFighterController>();
        SCOPED_TRACE(std::string(engine::enumName(id)) + (right ? " facing right" : " facing left") +
                     ", seed " + std::to_string(seed));
        HumanController& enemy = enemyAt(right ? 1.6f : -1.6f);
        enemy.isUndying = true;
        const engine::Ref<Node> target(enemy.node());
        run(1);
        setTeam(*n, TeamLivingType::Red);
        enemy.ChangeTeam(TeamLivingType::Green);
        face(*n, right);
        flier->AutoAttack(true);
        float high = -100;
        for (int i = 0; i < 300 && target && !target->destroying(); ++i) {
          const engine::RoutineId flight = flier->corouAutoBalance;
          run(0.1f);
          againInTheAir += flight && flier->corouAutoBalance && flier->corouAutoBalance != flight;
          // Flung off a wall of the map, it is out of its hover: measured in the open only.
          if (std::abs(n->position().x) > kOpen) break;
          high = std::max(high, flier->rigiBodyHeadHuman->position().y);
        }
        EXPECT_NEAR(flier->targetHeightFlying, 3, 0.01f) << "3 over the ground below";
        EXPECT_LT(high, flier->targetHeightFlying + 2) << "it rose out of its hover band";
      }
  EXPECT_GT(againInTheAir, 10) << "the fliers took off again in the air";
}

TEST_F(SpecialCharacters, TheJetpackToiletHoversOverTheGroundOnAutoAttackAndDropsUnhurtWhenSwitchedOff) {
  Node* n = tap(ObjectID::SkibidiPoliceJetpack, {0, 1.2f});
  ASSERT_TRUE(n);
  run(1);
  auto& bowl = n->require<Bramwick::SkibidiPoliceJetpackController>();
  bowl.AutoAttack(true);
  EXPECT_NEAR(bowl.targetHeightFlying, 2.5f, 0.01f) << "2.5 over the ground below";
  // It rises slowly to its mark and eases down onto it.
  float low = 100, high = -100;
  for (int i = 0; i < 80; ++i) {
    run(0.1f);
    if (i >= 50) low = std::min(low, n->position().y), high = std::max(high, n->position().y);
  }
  EXPECT_GT(low, bowl.targetHeightFlying - 0.5f) << "it holds its height";
  EXPECT_LT(high, bowl.targetHeightFlying + 1.5f);
  // Switched off, it drops onto the ground and lives on.
  bowl.AutoAttack(false);
  run(3);
  EXPECT_LT(n->position().y, 1) << "it came down";
  EXPECT_FALSE(life(*n).IsDied());
  for (HumanController* h : heads(*n)) EXPECT_GE(h->Health(), h->maxHealth * 0.9f);
}

// ---- two teams

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

TEST_F(SpecialCharacters, TwoTeamsOfCharactersAndArmedHumansFightAmongCratesToTheEndInTheFrameBudget) {
  // Four fights, each from its own roll of the dice: each ends with one side standing.
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("fight " + std::to_string(seed));
    gameplay().ClearEverything();
    run(4);  // the last fight's black holes shrink away
    scene.random().seed(seed);
    for (int i = 0; i < 16; ++i)
      ASSERT_TRUE(tap(ObjectID::Wood, {-9.0f + 1.2f * static_cast<float>(i), 0.3f}));
    run(1);
    const ObjectID red[] = {ObjectID::TitanGunMan, ObjectID::SaberDroid, ObjectID::ToiletHydra,
                            ObjectID::ElectroDroid};
    const ObjectID green[] = {ObjectID::TitanChainsawRex, ObjectID::VoidDroid, ObjectID::SkibidiPoliceJetpack,
                              ObjectID::IceDroid};
    std::vector<engine::Ref<Node>> sides[2];
    for (int team = 0; team < 2; ++team) {
      const float sign = team == 0 ? -1.0f : 1.0f;
      const ObjectID* ids = team == 0 ? red : green;
      for (int i = 0; i < 4; ++i) {
        Node* n = tap(ids[i], {sign * (2.0f + 1.6f * static_cast<float>(i)), 1.8f});
        ASSERT_TRUE(n) << engine::enumName(ids[i]);
        sides[team].emplace_back(*n);
      }
      for (int i = 0; i < 2; ++i) {
        Node* h = tap(ObjectID::TomatoMan2, {sign * (1.0f + 1.6f * static_cast<float>(i) + 0.8f), 1.8f});
        ASSERT_TRUE(h);
        frames(1);
        Node* gun = tap(ObjectID::Ak47, {h->position().x, 3.5f});
        ASSERT_TRUE(gun);
        frames(1);
        h->require<HumanController>().HoldWeapon(gun->require<engine::Rigidbody>());
        sides[team].emplace_back(*h);
      }
    }
    run(1);
    for (int team = 0; team < 2; ++team)
      for (auto& n : sides[team]) {
        setTeam(*n, team == 0 ? TeamLivingType::Red : TeamLivingType::Green);
        if (auto* human = n->get<HumanController>()) human->currentRadiusAttack = 12;
        actions(*n).AutoAttack(true);
      }
    auto beaten = [&](int team) {
      return std::all_of(sides[team].begin(), sides[team].end(),
                         [&](auto& n) { return !n || life(*n).IsDied(); });
    };
    std::vector<double> times;
    for (int f = 0; f < 90 * 240 && !beaten(0) && !beaten(1); ++f) {
      const double start = threadSeconds();
      frames(1);
      times.push_back(threadSeconds() - start);
    }
    // Fighters with nobody in reach head for the enemy and climb the crates: no survivor is left out of
    // everyone's reach.
    EXPECT_NE(beaten(0), beaten(1)) << "four minutes on, both sides still stand";
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    const double mean = total / static_cast<double>(times.size());
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("fight: %zu frames, mean %.2f ms, median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
                times.size(), 1e3 * mean, 1e3 * times[times.size() / 2], 1e3 * p99, 1e3 * times.back());
    EXPECT_LT(mean, 1.0 / 90) << "the mean frame must fit a frame at 90 a second";
    EXPECT_LT(p99, 1.0 / 90);
  }
}

// ---- the faults the characters' rules had

TEST_F(SpecialCharacters, ADeadArmedToiletStopsItsPushAndAToiletHeadIsDraggedSafely) {
  Node* masked = tap(ObjectID::JasonVoorheesToilet, {0, 1.2f});
  ASSERT_TRUE(masked);
  run(1);
  auto& bowl = masked->require<Bramwick::JasonVoorheesToiletController>();
  bowl.AutoAttack(true);
  EXPECT_TRUE(bowl.GetStateAction(ActionObjectType::Active));
  EXPECT_NE(bowl.mConstanceForce2d->force.x, 0);
  kill(*masked);
  EXPECT_FALSE(bowl.GetStateAction(ActionObjectType::Active)) << "death switches it off";
  EXPECT_EQ(bowl.mConstanceForce2d->force, Vec2{}) << "and it slides on no push";
  bowl.Active();
  EXPECT_EQ(bowl.mConstanceForce2d->force, Vec2{});
  bowl.AutoAttack(true);
  EXPECT_FALSE(bowl.GetStateAction(ActionObjectType::AutoAttack));
  // A head picked up and dropped by the player keeps its place on the bowl; its crawl does nothing.
  Node* monster = tap(ObjectID::ToiletMonster, {3, 1.2f});
  ASSERT_TRUE(monster);
  run(1);
  HumanController& head = *heads(*monster).front();
  head.BeginDrag();
  frames(2);
  head.EndDrag();
  head.RunAnimCrawl();
  run(1);
  EXPECT_EQ(head.node().layer(), monster->layer());
  EXPECT_LT(engine::distance(head.node().position(), monster->position()), 0.6f);
  EXPECT_FALSE(life(*monster).IsDied());
}

TEST_F(SpecialCharacters, TheScientistToiletWalksOnlyOnItsFeetAndBoomsVolleysWhoseFirstRingStrikes) {
  Node* walker = tap(ObjectID::ScientistSkibidi, {0, 1.2f});
  ASSERT_TRUE(walker);
  run(1.5f);
  auto& bowl = walker->require<Bramwick::ScientistSkibidiController>();
  ASSERT_EQ(bowl.colliderLegs.size(), 2u);
  ASSERT_TRUE(bowl.colliderClawSharp && bowl.sawHand && bowl.soundGunShot);
  EXPECT_GT(bowl.CountLegBone2Trigger(), 0) << "it stands on its feet";
  // Walking, it pushes forward while a foot is down, and on nothing once lifted clear of the ground.
  bowl.Active();
  EXPECT_GT(bowl.mConstanceForce2d->force.x, 0);
  const float start = walker->position().x;
  run(3);
  EXPECT_GT(walker->position().x - start, 0.5f) << "it walked forward";
  EXPECT_LT(walker->position().x - start, 6) << "at a walk";
  EXPECT_LT(std::abs(PyxenFramework::UltilsFuntion::NormalizeAngle(walker->rotation(), -180)), 30)
      << "upright on its legs";
  walker->setPosition(walker->position() + Vec2{0, 2});
  bowl.mRigidbody2D->setVelocity({});
  frames(3);
  EXPECT_EQ(bowl.CountLegBone2Trigger(), 0);
  EXPECT_EQ(bowl.mConstanceForce2d->force, Vec2{}) << "lifted, it pushes on nothing";
  run(2);
  EXPECT_GT(bowl.CountLegBone2Trigger(), 0);
  EXPECT_GT(bowl.mConstanceForce2d->force.x, 0) << "landed, it walks on";
  // A volley every 1.1 s: three rings, the first of which strikes and sounds.
  double first = bowl.lastTimeAttack;
  bowl.AutoAttack(true);
  std::vector<Node*> rings;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    for (const auto& root : scene.roots())
      for (auto* ring : root->getAllInChildren<Bramwick::SonicBulletController>(false))
        if (std::find(rings.begin(), rings.end(), &ring->node()) == rings.end())
          rings.push_back(&ring->node());
  }
  ASSERT_EQ(rings.size(), 3u);
  int striking = 0;
  for (Node* ring : rings) striking += ring->require<engine::Collider>().enabled();
  EXPECT_EQ(striking, 1) << "only the first ring of a volley can hit";
  EXPECT_GT(bowl.lastTimeAttack, first);
  first = bowl.lastTimeAttack;
  run(1.1f);
  EXPECT_NEAR(bowl.lastTimeAttack - first, 1.1, 0.05) << "the next volley";
  // Dead, it stops where it falls: no push, no volleys, its saw still.
  kill(*walker);
  EXPECT_EQ(bowl.mConstanceForce2d->force, Vec2{});
  EXPECT_FALSE(bowl.GetStateAction(ActionObjectType::Active));
  const double last = bowl.lastTimeAttack;
  run(1.5f);
  EXPECT_EQ(bowl.lastTimeAttack, last);
  bowl.Active();
  EXPECT_EQ(bowl.mConstanceForce2d->force, Vec2{});
}

TEST_F(SpecialCharacters, TheLeapingDroidsBlastIsTheSameFacingEitherWay) {
  float thrown[2] = {0, 0};
  for (bool right : {true, false}) {
    gameplay().ClearEverything();
    frames(2);
    Node* droid = tap(ObjectID::VoidDroid, {0, 1.2f});
    Node* crate = tap(ObjectID::Wood, {right ? 2.5f : -2.5f, 0.3f});
    ASSERT_TRUE(droid && crate);
    run(1);
    face(*droid, right);
    run(0.5f);
    const Vec2 before = crate->position();
    droid->require<KeltoGandry::VoidDroid>().ThunderAttack(
        {crate->position().x + (right ? -0.5f : 0.5f), 1.2f});
    run(0.5f);
    thrown[right ? 0 : 1] = engine::distance(crate->position(), before);
  }
  EXPECT_GT(thrown[0], 0.05f);
  EXPECT_GT(thrown[1], 0.05f) << "facing left it blasts outward too";
  EXPECT_NEAR(thrown[0], thrown[1], 0.5f * std::max(thrown[0], thrown[1]));
}

}  // namespace
